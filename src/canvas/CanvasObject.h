#pragma once
// The painting canvas ("canvasobject"): a 512 x 512 painting the child paints on with the
// pointer: a pen paints where the pointer goes while the button is held, a stamp prints once
// per click, the eraser clears to the key colour, and in fill mode a click flood-fills. Colour,
// pen, pen size and mode come as messages from the screen's buttons and menus. The painting is
// saved when the canvas turns off and read again when it loads; up to five clicks can be undone.
// The global canvas (the global object "GlobalCanvas") is one too: "copytocanvas" on any object
// puts that object's picture into it, and "pastefromcanvas" takes it onto a painting screen.
#include <memory>
#include <optional>

#include "canvas/FloodFill.h"
#include "canvas/PenTexture.h"
#include "objects/CanvasTarget.h"
#include "objects/ForwardingObject.h"

struct Message;

struct CanvasColour {
    int r = 255, g = 0, b = 0, a = 0;
};

class CanvasObject : public ForwardingObject, public CanvasTarget {
public:
    using ForwardingObject::ForwardingObject;

    // --- overrides of the object interface ---
    // Loads the contained object, then the saved painting; the table's first pen is current.
    void LoadObject(const std::string& objType, const std::string& objName, const std::string& dataFileName, int depth,
                    ObjectContainer* Parent, int& width, int& height, const std::string& Children,
                    GameObject* derivedObject, const std::string& preferences,
                    SurfaceHandle DrawingSurfaceNew) override;
    // Placed round the invention, border hidden, colour red, pen 32 x 32, editing off.
    void TurnOn() override;
    // Turns the contained object off and saves the painting.
    void TurnOff() override;
    void UpdateGameObject(int X, int Y, const std::string& action) override;
    void HandleMessage(const std::string& message, GameObject* child, bool verifyMode, bool& isValid) override;
    // The painting, then the border; the contained object's picture and children are not drawn.
    void Refresh(int offsetX, int offsetY) override { DrawPainting(offsetX, offsetY); }
    void RefreshDirectXDD(int offsetX, int offsetY) override { DrawPainting(offsetX, offsetY); }
    void RefreshDirectX(int offsetX, int offsetY) override { DrawPainting(offsetX, offsetY); }

    // Fills the painting with the key colour, then copies the source rectangle of the picture
    // onto it with its top-left corner at (x, y), the picture's key colour left out.
    void CopyToCanvas(Picture& picture, Rect source, int x, int y) override;

    // --- the canvas's situation, for the painting screen's tests ---
    const std::shared_ptr<Picture>& Painting() const { return m_ptrCanvasTextureDD; }
    int CanvasX() const { return m_canvasX; }
    int CanvasY() const { return m_canvasY; }
    int PenWidth() const { return m_penWidth; }
    int PenHeight() const { return m_penHeight; }
    const CanvasColour& Colour() const { return m_colour; }
    const PenTexture* CurrentPen() const { return m_currentPen; }
    bool Editing() const { return m_edit; }
    bool FillMode() const { return m_fillMode; }
    int UndoPosition() const { return m_undoPosition; }
    int UndoCount() const { return m_undoCount; }

    // Flood-fills from a pixel of the painting with the current colour.
    void FloodFill(int x, int y);
    // Draws the current pen into the pen-sized rectangle at (x, y) of the painting.
    void DrawFill(double x, double y);

private:
    Runtime& GetRuntime() const { return Inner().GetRuntime(); }
    void Notify(const std::string& message);
    // Steps 1 and 2 of turning on: asks the invention for its rectangle and centres on it.
    void PlaceCanvas();
    void ChangeColour(const Message& m, const std::string& message);
    // The entry of the pen table of that name (the last of several), none when there is none.
    const PenTexture* FindPen(const std::string& name) const;
    void ChangePen(const std::string& name);
    void RecolourCurrentPen();
    void SaveUndo();
    void Undo();
    void DrawPainting(int offsetX, int offsetY);
    // The pen drawn at every point of the way from the last point to (x, y), so a fast pointer
    // leaves no gaps.
    void DrawStroke(int x, int y);

    std::shared_ptr<Picture> m_ptrCanvasTextureDD;
    int m_canvasX = 0, m_canvasY = 0;
    int m_penWidth = 32, m_penHeight = 32;
    CanvasColour m_colour;
    const PenTexture* m_currentPen = nullptr;
    bool m_edit = false;
    bool m_fillMode = false;
    std::shared_ptr<GameObject> m_border;
    int m_undoPosition = 0;
    int m_undoCount = 0;
    bool m_shown = false;  // turned on at least once: only a shown painting is saved
    std::optional<std::pair<int, int>> m_lastPoint;  // where the pen was drawn last in this stroke
    FloodFiller m_filler;
};
