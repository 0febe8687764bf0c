#include "objects/types/shootingStar.h"

#include <algorithm>

void shootingStar::MoveRight(int step) { Setxpos(std::min(xpos() + step, kFarthest)); }

void shootingStar::RefreshDirectX(int offsetX, int offsetY) {
    MoveRight(kAcceleratedStep);
    ForwardingObject::RefreshDirectX(offsetX, offsetY);
}

void shootingStar::RefreshDirectXDD(int offsetX, int offsetY) {
    MoveRight(kSurfaceStep);
    ForwardingObject::RefreshDirectXDD(offsetX, offsetY);
}

void shootingStar::Refresh(int offsetX, int offsetY) {
    MoveRight(kPlainStep);
    ForwardingObject::Refresh(offsetX, offsetY);
}
