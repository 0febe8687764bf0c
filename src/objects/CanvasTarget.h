#pragma once
// What the painting canvas offers other objects: "copytocanvas" copies a frame of an object's
// picture onto it. The global canvas object implements it.
#include "render/Renderer.h"

class CanvasTarget {
public:
    virtual ~CanvasTarget() = default;
    virtual void CopyToCanvas(Picture& picture, Rect source, int x, int y) = 0;
};
