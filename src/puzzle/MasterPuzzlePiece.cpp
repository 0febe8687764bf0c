/*
 * Keeps a piece's own record while forwarding drawing to its inner object, then draws the record's
 * layers over it.
 */
#include "puzzle/MasterPuzzlePiece.h"

#include "objects/AnimationFrame.h"
#include "render/Renderer.h"
#include "shell/Runtime.h"

void MasterPuzzlePiece::SetPuzzlePieceInfo(const PuzzlePieceMemento& val) {
    // The kind stays the piece's own; only the rest of the record comes from val.
    std::string keptType = m_info.m_strType;
    m_info = val;
    m_info.m_strType = keptType;
}

void MasterPuzzlePiece::RefreshDirectX(int offsetX, int offsetY) {
    // The inner object draws first so the layers land on top; a hidden piece skips only the
    // layers.
    Inner().RefreshDirectX(offsetX, offsetY);
    if (Visible()) DrawLayers(offsetX, offsetY);
}

void MasterPuzzlePiece::DrawLayers(int offsetX, int offsetY) {
    Renderer* renderer = Inner().GetRuntime().renderer;
    const std::shared_ptr<Picture>& own = Inner().PictureDD();
    if (!renderer || !own || m_info.m_ptrLayers.empty()) return;
    for (const variable& layer : m_info.m_ptrLayers) {
        const AnimationFrame* f = QueryFrameState(layer.m_strName);
        if (!f) return;
        int left = PlaceCoordinate(xpos(), f->ScreenX) + offsetX;
        int top = PlaceCoordinate(ypos(), f->ScreenY) + offsetY;
        // Each layer is cut from the inner object's own picture at that frame's texture rectangle.
        renderer->DrawPictureRect(*own, Rect{f->textureX, f->textureY, f->width, f->height}, left, top);
    }
}
