/*
 * Lends one renderer and one set of canvas tables to each runtime that asks, for the whole
 * process. The renderer is made on first use and never freed. The tables and the painting-sized
 * picture are made by the first BorrowedCanvas. After that they are handed back and forth:
 * BorrowedCanvas moves the tables into the runtime, and its destructor moves them back here.
 */
#include "readers/SharedRenderer.h"

#include "canvas/CanvasTables.h"
#include "shell/Runtime.h"

namespace {
std::unique_ptr<CanvasTables> g_tables;
std::shared_ptr<Picture> g_painting;
}  // namespace

SurfaceRenderer& SharedRenderer() {
    static SurfaceRenderer* renderer = [] {
        auto* r = new SurfaceRenderer();  // lives as long as the process
        r->OpenDisplay(nullptr, false, 32);
        return r;
    }();
    return *renderer;
}

BorrowedCanvas::BorrowedCanvas(Runtime& runtime) : m_runtime(runtime) {
    runtime.renderer = &SharedRenderer();
    // An empty g_tables means nothing has been made yet, since between borrows the tables always
    // sit here. While a borrow is alive they sit in the runtime instead.
    if (!g_tables) {
        PrepareCanvasTables(runtime);
        g_tables = std::move(runtime.canvasTables);
        g_painting = SharedRenderer().CreatePaintPicture(kCanvasSize, kCanvasSize);
    }
    // Pens left by the last input are dropped, so each input reads its own.
    g_tables->pens.clear();
    g_tables->pensRead = false;
    runtime.canvasTables = std::move(g_tables);
}

BorrowedCanvas::~BorrowedCanvas() {
    // Taking the tables back before clearing them keeps them for the next borrow.
    g_tables = std::move(m_runtime.canvasTables);
    g_tables->pens.clear();
    m_runtime.renderer = nullptr;
}

Picture& BorrowedCanvas::Painting() { return *g_painting; }
