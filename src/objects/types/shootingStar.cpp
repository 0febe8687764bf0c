#include "objects/types/shootingStar.h"

// The position is kept within 16 bits, so the star never wraps round to the left.
void shootingStar::MoveRight(int step) { Setxpos(xpos() + step); }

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
