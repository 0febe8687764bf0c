/*
 * Implements the painting canvas. LoadObject creates a painting of kCanvasSize on each side and
 * reads the saved painting into it. TurnOn places the canvas round the invention and resets
 * colour, pen size and editing, and TurnOff saves the painting. HandleMessage turns the screen's
 * messages into changes of colour, pen, pen size, mode, border, background or a paste.
 * UpdateGameObject turns clicks and drags into pen prints, strokes or flood fills. Before each
 * painting click, SaveUndo copies the whole painting into a five-slot ring that all canvases share
 * through the runtime's CanvasTables, and Undo copies it back.
 */
#include "canvas/CanvasObject.h"

#include <algorithm>
#include <cmath>

#include "canvas/CanvasTables.h"
#include "canvas/PaintingFile.h"
#include "render/Renderer.h"
#include "script/Message.h"
#include "shell/Registries.h"
#include "shell/Runtime.h"
#include "shell/StringProcedures.h"

namespace {

void Warn(Runtime& runtime, const std::string& objectName, const std::string& message) {
    if (runtime.diag) runtime.diag->Warn(objectName, 0, message);
}

// Red gives "255_0_0", the form the menus' messages expect.
std::string ColourText(int r, int g, int b) {
    return std::to_string(r) + "_" + std::to_string(g) + "_" + std::to_string(b);
}

}  // namespace

void CanvasObject::LoadObject(const std::string& objType, const std::string& objName, const std::string& dataFileName,
                              int depth, ObjectContainer* Parent, int& width, int& height, const std::string& Children,
                              GameObject* derivedObject, const std::string& preferences,
                              SurfaceHandle DrawingSurfaceNew) {
    ForwardingObject::LoadObject(objType, objName, dataFileName, depth, Parent, width, height, Children, derivedObject,
                                 preferences, DrawingSurfaceNew);
    Runtime& runtime = GetRuntime();
    // Creates the shared tables and reads the pens, each only once per runtime.
    CanvasTables& tables = PrepareCanvasPens(runtime);
    if (runtime.renderer) {
        // Without a renderer no painting exists, and every drawing method then returns early.
        m_ptrCanvasTextureDD = runtime.renderer->CreatePaintPicture(kCanvasSize, kCanvasSize);
        if (m_ptrCanvasTextureDD) LoadPainting(runtime, ObjectName(), *m_ptrCanvasTextureDD);
    }
    // The table's first pen becomes current, or no pen when the table is empty.
    m_currentPen = tables.pens.empty() ? nullptr : &tables.pens.front();
}

// Sends the message to the parent through the contained object and ignores whether it was valid.
void CanvasObject::Notify(const std::string& message) {
    bool ignored = false;
    Inner().NotifyParent(message, false, ignored);
}

// Asks the invention to write its rectangle into runtime.inventionRect, then centres the canvas on
// it. For example, an invention at (300, 200) of size 200 × 100 gives offsets of 156 and 206. The
// canvas then lands at 144 across, and at −6 down, which is clamped to 0.
void CanvasObject::PlaceCanvas() {
    Runtime& runtime = GetRuntime();
    // A screen without an invention leaves the canvas at the top-left corner, not wherever the
    // last invention happened to be.
    runtime.inventionRect = InventionRect{};
    Notify("totype_invention_getcoords");
    const InventionRect& inv = runtime.inventionRect;
    double xOffset = (kCanvasSize - inv.width) / 2.0;
    if (xOffset <= 0) xOffset = 0;
    double yOffset = RoundToInt16((kCanvasSize - inv.height) / 2.0);
    if (yOffset <= 0) yOffset = 0;
    // Both offsets and positions are clamped to zero, so the canvas never starts off the left or
    // top edge.
    m_canvasX = std::max(0, RoundToInt16(inv.x - xOffset));
    m_canvasY = std::max(0, RoundToInt16(inv.y - yOffset));
}

void CanvasObject::TurnOn() {
    PlaceCanvas();
    m_border = FindGlobalObject(GetRuntime(), "border");
    if (m_border) {
        m_border->TurnOn();
        m_border->SetVisible(false);
        // The border sits two pixels left of the painting and stays hidden until "showborder".
        m_border->Setxpos(m_canvasX - 2);
        m_border->Setypos(m_canvasY);
    }
    ForwardingObject::TurnOn();
    // Sends itself red through HandleMessage, which also recolours the pen and tells the stamp and
    // pen menus. The next line tells the colour display, including alpha.
    SendMessage("changecolor_255_0_0_0");
    Notify("toobj_scrollmenucolors_toobj_colordisplay_fillcolor_" + ColourText(m_colour.r, m_colour.g, m_colour.b) +
           "_" + std::to_string(m_colour.a));
    m_edit = false;
    m_penWidth = m_penHeight = 32;
    // No stroke carries on from an earlier turn-on.
    m_lastPoint.reset();
    m_shown = true;
}

void CanvasObject::TurnOff() {
    ForwardingObject::TurnOff();
    // A canvas that was loaded but never turned on does not overwrite the saved painting.
    if (m_shown && m_ptrCanvasTextureDD) SavePainting(GetRuntime(), ObjectName(), *m_ptrCanvasTextureDD);
}

void CanvasObject::DrawPainting(int offsetX, int offsetY) {
    Renderer* renderer = GetRuntime().renderer;
    if (!Visible() || !renderer) return;
    if (m_ptrCanvasTextureDD)
        renderer->DrawPictureRect(*m_ptrCanvasTextureDD, Rect{0, 0, kCanvasSize, kCanvasSize}, m_canvasX + offsetX,
                                  m_canvasY + offsetY);
    // The border is drawn over the painting with the same offsets.
    if (m_border && m_border->Visible()) m_border->RefreshDirectXDD(offsetX, offsetY);
}

// --- messages ---

void CanvasObject::HandleMessage(const std::string& message, GameObject* child, bool verifyMode, bool& isValid) {
    // Words are found as case-insensitive substrings, so the first branch whose word appears wins.
    auto has = [&](const char* word) { return ContainsNoCase(message, word); };
    // The canvas's own words change nothing while the content is checked.
    auto own = [&] {
        // In verify mode the message counts as valid and nothing changes. Otherwise it is carried
        // out.
        if (verifyMode) isValid = true;
        return !verifyMode;
    };
    Message m = ParseMessage(message);
    if (has("changecolor")) {
        if (own()) ChangeColour(m, message);
    } else if (has("cpsheight") || has("cpswidth")) {
        auto n = ParseNumber(m.Field(1));
        // The size is checked even in verify mode. A bad size warns and leaves isValid untouched.
        if (!n || *n < 1) {
            Warn(GetRuntime(), ObjectName(), "\"" + message + "\" needs a pen size of 1 or more");
        } else if (own()) {
            (has("cpsheight") ? m_penHeight : m_penWidth) = RoundToInt16(*n);
        }
    } else if (has("hideborder") || has("showborder")) {
        if (own() && m_border) m_border->SetVisible(has("showborder"));
    } else if (has("EditOn") || has("EditOff")) {
        if (own()) m_edit = has("EditOn");
    } else if (has("floodfill")) {
        if (own()) {
            m_edit = true;
            // Any field other than "on" turns fill mode off, but editing is switched on either
            // way.
            m_fillMode = EqualsNoCase(m.Field(1), "on");
        }
    } else if (has("pastefromcanvas")) {
        if (own()) {
            // Places the canvas again from the invention's current rectangle and moves the border
            // with it.
            PlaceCanvas();
            if (m_border) {
                m_border->Setxpos(m_canvasX - 2);
                m_border->Setypos(m_canvasY);
            }
            auto* global = dynamic_cast<CanvasObject*>(GetRuntime().globalCanvas.get());
            // Copies the global canvas's painting into this one, unless this canvas is the global
            // canvas itself.
            if (global && global != this && global->Painting())
                CopyToCanvas(*global->Painting(), Rect{0, 0, kCanvasSize, kCanvasSize}, 0, 0);
        }
    } else if (has("changepen")) {
        if (verifyMode) {
            // In verify mode a pen name is valid only when the table holds it.
            isValid = FindPen(m.Field(1)) != nullptr;
        } else {
            m_edit = true;
            // Editing turns on even when the pen name is unknown and the pen stays the same.
            ChangePen(m.Field(1));
        }
    } else if (has("undo")) {
        if (own()) {
            m_edit = true;
            Undo();
        }
    } else if (has("background")) {
        // The background is copied over the whole painting with its key colour left out. Parts of
        // the old painting show wherever the background is key colour.
        auto ref = FindGlobalPicture(GetRuntime(), m.Field(1));
        if (verifyMode) {
            isValid = ref != nullptr;
        } else if (ref && ref->m_ptrPictureDD && m_ptrCanvasTextureDD && GetRuntime().renderer) {
            GetRuntime().renderer->CopyToPaintPicture(*ref->m_ptrPictureDD, Rect{0, 0, kCanvasSize, kCanvasSize},
                                                      *m_ptrCanvasTextureDD, Rect{0, 0, kCanvasSize, kCanvasSize}, true);
        }
    } else {
        // Messages the canvas does not know go to the contained object.
        ForwardingObject::HandleMessage(message, child, verifyMode, isValid);
    }
}

// Red, green and blue are required, and alpha defaults to 0. Each value is rounded and clamped to
// 0–255, so the fields 300, −5 and 12.6 give 255, 0, 13 and alpha 0. A missing colour warns and
// changes nothing.
void CanvasObject::ChangeColour(const Message& m, const std::string& message) {
    int value[4] = {0, 0, 0, 0};
    for (int i = 0; i < 4; ++i) {
        auto n = ParseNumber(m.Field(size_t(i) + 1));
        if (!n && i < 3) {
            Warn(GetRuntime(), ObjectName(), "\"" + message + "\" needs red, green and blue");
            return;
        }
        value[i] = std::clamp(n ? RoundToInt16(*n) : 0, 0, 255);
    }
    m_colour = CanvasColour{value[0], value[1], value[2], value[3]};
    RecolourCurrentPen();
    const std::string rgb = ColourText(m_colour.r, m_colour.g, m_colour.b);
    // The menus receive red, green and blue only, without alpha.
    Notify("toobj_scrollmenustamps_totype_tool_changebitmapcolor_" + rgb);
    Notify("toobj_scrollmenupens_totype_tool_changebitmapcolor_" + rgb);
}

// Searches the whole table even after a match, so that the last match wins.
const PenTexture* CanvasObject::FindPen(const std::string& name) const {
    const Runtime& runtime = GetRuntime();
    if (!runtime.canvasTables) return nullptr;
    const PenTexture* found = nullptr;
    for (const PenTexture& pen : runtime.canvasTables->pens)
        if (EqualsNoCase(pen.m_strName, name)) found = &pen;  // the last match wins
    return found;
}

void CanvasObject::ChangePen(const std::string& name) {
    const PenTexture* found = FindPen(name);
    if (!found) return;
    m_currentPen = found;
    // Erasers keep their own pixels and are never tinted.
    if (!found->m_bIsEraser) RecolourCurrentPen();
}

// The pen pictures are shared: every canvas sees the new colour.
void CanvasObject::RecolourCurrentPen() {
    Renderer* renderer = GetRuntime().renderer;
    // Tints the pen picture at its own size, not at the canvas's pen size.
    if (!renderer || !m_currentPen || !m_currentPen->m_ptrPenTextureDD) return;
    renderer->TintPicture(*m_currentPen->m_ptrPenTextureDD, m_currentPen->m_nWidth, m_currentPen->m_nHeight,
                          RGB{std::uint8_t(m_colour.r), std::uint8_t(m_colour.g), std::uint8_t(m_colour.b)});
}

// --- the undo ring ---

void CanvasObject::SaveUndo() {
    // The position cycles 1, 2, 3, 4, 5, 1 starting from 0, and the count stops at 5.
    Runtime& runtime = GetRuntime();
    if (!runtime.canvasTables || !runtime.renderer || !m_ptrCanvasTextureDD) return;
    m_undoPosition = m_undoPosition >= 5 ? 1 : m_undoPosition + 1;
    m_undoCount = std::min(5, m_undoCount + 1);
    UndoSlot& slot = runtime.canvasTables->undoRing[size_t(m_undoPosition) - 1];
    if (!slot.texture.m_ptrPenTextureDD) return;
    // Marks the slot as this canvas's, so Undo can tell when another canvas has saved over it.
    slot.owner = this;
    runtime.renderer->CopyToPaintPicture(*m_ptrCanvasTextureDD, Rect{0, 0, kCanvasSize, kCanvasSize},
                                         *slot.texture.m_ptrPenTextureDD, Rect{0, 0, kCanvasSize, kCanvasSize}, false);
}

// Restores the slot at the current position, then steps back. After three saves (position 3, count
// 3), Undo restores slot 3, the state before the third click, and leaves position 2 and count 2.
void CanvasObject::Undo() {
    Runtime& runtime = GetRuntime();
    if (m_undoCount == 0 || !runtime.canvasTables || !runtime.renderer || !m_ptrCanvasTextureDD) return;
    UndoSlot& slot = runtime.canvasTables->undoRing[size_t(m_undoPosition) - 1];
    if (slot.owner != this || !slot.texture.m_ptrPenTextureDD) {
        // Another canvas has saved over this one's earlier states: nothing of them is left.
        m_undoCount = 0;
        return;
    }
    runtime.renderer->CopyToPaintPicture(*slot.texture.m_ptrPenTextureDD, Rect{0, 0, kCanvasSize, kCanvasSize},
                                         *m_ptrCanvasTextureDD, Rect{0, 0, kCanvasSize, kCanvasSize}, false);
    // Stepping back from slot 1 wraps round to slot 5.
    m_undoPosition = m_undoPosition <= 1 ? 5 : m_undoPosition - 1;
    --m_undoCount;
}

// --- painting ---

void CanvasObject::CopyToCanvas(Picture& picture, Rect source, int x, int y) {
    Renderer* renderer = GetRuntime().renderer;
    if (!renderer || !m_ptrCanvasTextureDD) return;
    renderer->FillPicture(*m_ptrCanvasTextureDD, kCanvasSize, kCanvasSize, kPaintKeyPixel);
    // The destination has the source's width and height, with its corner at (x, y).
    renderer->CopyToPaintPicture(picture, source, *m_ptrCanvasTextureDD, Rect{x, y, source.w, source.h}, true);
}

void CanvasObject::DrawFill(double x, double y) {
    Renderer* renderer = GetRuntime().renderer;
    // Does nothing without a current pen that has a picture.
    if (!renderer || !m_ptrCanvasTextureDD || !m_currentPen || !m_currentPen->m_ptrPenTextureDD) return;
    const PenTexture& pen = *m_currentPen;
    // The eraser copies all its pixels, so an eraser of the key colour clears the rectangle.
    renderer->CopyToPaintPicture(*pen.m_ptrPenTextureDD, Rect{0, 0, pen.m_nWidth, pen.m_nHeight}, *m_ptrCanvasTextureDD,
                                 Rect{RoundToInt16(x), RoundToInt16(y), m_penWidth, m_penHeight}, !pen.m_bIsEraser);
}

void CanvasObject::FloodFill(int x, int y) {
    Renderer* renderer = GetRuntime().renderer;
    if (!renderer || !m_ptrCanvasTextureDD) return;
    // Locks the pixels for the fill and unlocks them right after. The fill colour is packed
    // without alpha.
    PaintPixels pixels = renderer->LockPaintPixels(*m_ptrCanvasTextureDD);
    m_filler.Fill(pixels, x, y, PackPaintPixel(std::uint8_t(m_colour.r), std::uint8_t(m_colour.g), std::uint8_t(m_colour.b)));
    renderer->UnlockPaintPixels(*m_ptrCanvasTextureDD);
}

void CanvasObject::DrawStroke(int x, int y) {
    // Converts a screen point into the painting's coordinates for the pen's top-left corner, so
    // the pen is centred on the point.
    auto at = [&](double px, double py) { DrawFill(px - m_canvasX - m_penWidth / 2.0, py - m_canvasY - m_penHeight / 2.0); };
    if (!m_lastPoint) {
        at(x, y);
    } else {
        // Steps of a quarter of the pen's smaller side overlap, whatever the pen's shape.
        const double step = std::max(1.0, std::min(m_penWidth, m_penHeight) / 4.0);
        const double dx = x - m_lastPoint->first, dy = y - m_lastPoint->second;
        // With a 32 × 32 pen the step is 8. A move from (100, 100) to (130, 140) covers 50 pixels,
        // giving ceil(6.25) = 7 prints at sevenths of the way and ending exactly at (130, 140). No
        // move at all still gives one print.
        const int steps = std::max(1, int(std::ceil(std::hypot(dx, dy) / step)));
        // Starting at i = 1 leaves out the last point, which was printed before.
        for (int i = 1; i <= steps; ++i) at(m_lastPoint->first + dx * i / steps, m_lastPoint->second + dy * i / steps);
    }
    m_lastPoint = std::make_pair(x, y);
}

// --- the pointer ---

void CanvasObject::UpdateGameObject(int X, int Y, const std::string& action) {
    // Pointer actions paint only while editing is on and the canvas is visible.
    if (!m_edit || !Visible()) return;
    if (ContainsNoCase(action, "click")) {
        // Set before the bounds test, so a drag that starts outside still draws from there.
        m_lastPoint = std::make_pair(X, Y);  // a drag goes on from here
        // Strict bounds, with the right and bottom edges drawn in by half the pen. With the canvas
        // at 144 across and a 32-pixel pen, X must be from 145 to 639.
        const bool inside = m_canvasX < X && X < m_canvasX + kCanvasSize - m_penWidth / 2.0 && m_canvasY < Y &&
                            Y < m_canvasY + kCanvasSize - m_penHeight / 2.0;
        if (!inside) return;
        // A canvas without the sound paints all the same, without a complaint at every click.
        if (QuerySoundState("highlight")) {
            bool ignored = false;
            Inner().Interpret("runsound highlight", false, ignored);
        }
        // Each painting click inside the canvas saves an undo state before drawing.
        SaveUndo();
        if (m_fillMode) FloodFill(X - m_canvasX, Y - m_canvasY);
        else DrawFill(X - m_canvasX - m_penWidth / 2.0, Y - m_canvasY - m_penHeight / 2.0);
    } else if (ContainsNoCase(action, "drag") && !m_fillMode) {
        // Stamps print only on a click, and drags are ignored in fill mode.
        if (m_currentPen && !m_currentPen->m_bIsStamp) DrawStroke(X, Y);
    }
}
