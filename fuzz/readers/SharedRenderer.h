#pragma once
// One headless surface back end for the whole fuzzing process: opening one, and making the
// canvas's painting-sized pictures, costs more than reading a small file, so the readers borrow
// them instead of making their own for every input. Nothing a reader reads is kept in them.
#include <memory>

#include "render/SurfaceRenderer.h"

struct CanvasTables;
struct Runtime;

SurfaceRenderer& SharedRenderer();

// Lends the runtime the shared renderer and canvas tables (undo ring made, no pens read) until it
// goes away.
class BorrowedCanvas {
public:
    explicit BorrowedCanvas(Runtime& runtime);
    ~BorrowedCanvas();
    // A painting-sized picture to load a saved painting into.
    Picture& Painting();

private:
    Runtime& m_runtime;
};
