#pragma once
// A shooting star: it moves right each time it is drawn, then draws as any object. Nothing
// brings it back once it has left the screen; it stops at 32767, where every object's 16-bit
// position ends.
#include "objects/ForwardingObject.h"

class shootingStar : public ForwardingObject {
public:
    using ForwardingObject::ForwardingObject;

    // Pixels moved per drawing. The plain back end's step is the larger: its drawings are the
    // slow ones. The surface back end moves like the accelerated one, so the two agree
    // frame for frame.
    static constexpr int kAcceleratedStep = 1;
    static constexpr int kSurfaceStep = 1;
    static constexpr int kPlainStep = 20;

    void RefreshDirectX(int offsetX, int offsetY) override;
    void RefreshDirectXDD(int offsetX, int offsetY) override;
    void Refresh(int offsetX, int offsetY) override;

private:
    void MoveRight(int step);
};
