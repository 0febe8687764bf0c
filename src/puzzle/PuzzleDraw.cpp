// Drawing the board under the accelerated back end: the board's own picture, the active area,
// the grid, the target-cell highlight, the pieces with their layers and the highlights' fireworks.
#include "puzzle/MasterPuzzlePiece.h"
#include "puzzle/PuzzleGeometry.h"
#include "puzzle/PuzzleObject.h"
#include "shell/Runtime.h"
#include "shell/StringProcedures.h"

namespace {
// Channel order is alpha, red, green, blue, as the ARGB type names it.
constexpr ARGB kGridColour = 0xFF000000;
constexpr ARGB kActiveAreaColour = 0x6F0000FF;
constexpr ARGB kTargetColour = 0xAFFF0000;

// A rectangle of one colour, its texture the middle of the white pixel.
TexturedQuad Plain(float x1, float y1, float x2, float y2, ARGB colour) {
    // The corners run from the top left around the rectangle. Texture coordinate 0.5 samples the
    // middle of a 1 x 1 picture, so each quad shows its vertex colour over white.
    return TexturedQuad{{{x1, y1, 0.5f, 0.5f, colour},
                         {x2, y1, 0.5f, 0.5f, colour},
                         {x2, y2, 0.5f, 0.5f, colour},
                         {x1, y2, 0.5f, 0.5f, colour}}};
}

// A header line that does not parse reads 0. With 0 columns the active area's right edge is 75 +
// 48 = 123, the grid's left edge, so the area has no width.
int HeaderNumber(const std::string& text) {
    auto v = ParseNumber(text);
    return v ? RoundToInt16(*v) : 0;
}
}  // namespace

// The vertical lines for k = 1..13 fall at x = 123..699, the grid's left and right edges included.
// The horizontal lines for k = 0..8 fall at y = 90..474. Each line reaches one pixel past the far
// edge, so the corner pixels are covered.
void PuzzleObject::BuildDrawingData() {
    using namespace puzzle;
    m_gridLines.clear();
    for (int k = 1; k <= kColumns + 1; ++k) {
        float x = float(kBoardX + kCellWidth * k);
        m_gridLines.push_back(Plain(x, float(kGridTop), x + 1, float(kGridBottom) + 1, kGridColour));
    }
    for (int k = 0; k <= kRows; ++k) {
        float y = float(kBoardY + kCellHeight * k);
        m_gridLines.push_back(Plain(float(kGridLeft), y, float(kGridRight) + 1, y + 1, kGridColour));
    }
    m_activeArea.clear();
    int columns = HeaderNumber(m_strActiveColumns), rows = HeaderNumber(m_strActiveRows);
    // The right edge is 75 + 48 * (columns + 1), which equals ColumnLeft(columns). With 5 columns
    // the area runs from 123 to 363, five cells wide. With 3 rows it runs from y = 90 to 234.
    m_activeArea.push_back(Plain(float(kGridLeft), float(kGridTop), float(kBoardX + kCellWidth * (columns + 1)),
                                 float(kBoardY + kCellHeight * rows), kActiveAreaColour));
}

void PuzzleObject::RefreshDirectX(int offsetX, int offsetY) {
    Renderer* renderer = Inner().GetRuntime().renderer;
    // The inner object draws before the early return, so back ends without quads still show the
    // board's own picture.
    Inner().RefreshDirectX(offsetX + puzzle::kBoardX, offsetY + puzzle::kBoardY);
    if (!renderer || !Visible() || !renderer->DrawsQuads()) return;
    // The white pixel is made once and kept. If making it fails, nothing more is drawn this frame
    // and it is tried again on the next.
    if (!m_white) {
        m_white = renderer->CreatePaintPicture(1, 1);
        if (!m_white) return;
        renderer->FillPicture(*m_white, 1, 1, 0xFFFFFF);
    }
    // The active area is drawn before the grid lines, so the lines stay on top of it.
    renderer->DrawQuads(*m_white, m_activeArea, QuadBlend::Alpha);
    renderer->DrawQuads(*m_white, m_gridLines, QuadBlend::Alpha);
    // While a piece is dragged, the highlight takes that piece's size. While a new piece is being
    // placed, it takes one cell's size.
    if (m_nTargetCell >= 0 && (m_bDragging || m_bPlacing)) {
        const Region& cell = m_cCells[size_t(m_nTargetCell)];
        int w = puzzle::kCellWidth, h = puzzle::kCellHeight;
        if (m_bDragging && m_ptrSelectedPiece) w = m_ptrSelectedPiece->width(), h = m_ptrSelectedPiece->height();
        TexturedQuad target = Plain(float(cell.X1), float(cell.Y1), float(cell.X1 + w), float(cell.Y1 + h), kTargetColour);
        renderer->DrawQuads(*m_white, std::span<const TexturedQuad>(&target, 1), QuadBlend::Alpha);
    }
    // The offset is 0 because the pieces' positions are already set from ColumnLeft and RowTop,
    // which include the board origin.
    for (const auto& piece : m_cPieces) piece->RefreshDirectX(0, 0);
    if (m_cEffects.Active()) {
        m_cEffects.Pass();
        m_cEffects.Pass();  // as every object's effects: the second pass gives them their brightness
    }
}
