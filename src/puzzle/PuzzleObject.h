#pragma once
// The puzzle board: a 12 x 8 grid on which the player drops pieces (from the tools bar or already
// on the board) and on which movers travel once the puzzle is started. A 100 ms update timer
// moves the movers and applies the pair rules to every piece a mover touches; a mover matching a
// goal solves the puzzle and the board tells its scene. Only one board runs at a time.
//
// Messages: "startpuzzle", "stoppuzzle", "resetpuzzle" (found anywhere in the message); every
// other message goes to the inner object. The board, its pieces, layers and highlights are drawn
// by the accelerated back end; the other back ends show only the board's own picture.
#include <memory>
#include <string>
#include <vector>

#include "effects/EffectList.h"
#include "objects/ForwardingObject.h"
#include "objects/PuzzlePieceMemento.h"
#include "objects/Region.h"
#include "platform/TimerService.h"
#include "puzzle/PairRules.h"
#include "render/Renderer.h"

class MasterPuzzlePiece;

class PuzzleObject : public ForwardingObject, public PuzzleRuleHost {
public:
    using PieceList = std::vector<std::shared_ptr<MasterPuzzlePiece>>;

    explicit PuzzleObject(Runtime& runtime) : ForwardingObject(runtime) {}
    ~PuzzleObject() override;

    // Loads the inner object, then the puzzle file named on line 6 of the data file, then the cells.
    void LoadObject(const std::string& objType, const std::string& objName, const std::string& dataFileName, int depth,
                    ObjectContainer* Parent, int& width, int& height, const std::string& Children,
                    GameObject* derivedObject, const std::string& preferences,
                    SurfaceHandle DrawingSurfaceNew) override;
    void TurnOn() override;
    void TurnOff() override;
    void UpdateGameObject(int X, int Y, const std::string& action) override;
    void HandleMessage(const std::string& message, GameObject* child, bool verifyMode, bool& isValid) override;
    void RefreshDirectX(int offsetX, int offsetY) override;

    // One simulation tick: the movers move, then every fixed piece meets what touches it.
    void UpdateGameData();
    TimerId PuzzleUpdateTimerID() const { return m_nTimerID; }

    // --- PuzzleRuleHost ---
    void HighlightPiece(MasterPuzzlePiece& piece) override;
    void Beep() override;
    void StopPuzzle() override;
    void Solved(MasterPuzzlePiece& goal) override;

    // --- the board's situation, for the drawing, tests and tools ---
    const PieceList& Pieces() const { return m_cPieces; }
    const std::vector<PuzzlePieceMemento>& SavedPieces() const { return m_cSavedPieces; }
    const std::vector<Region>& Cells() const { return m_cCells; }
    // Index of the target cell in Cells(), -1 for none.
    int TargetCell() const { return m_nTargetCell; }
    bool Dragging() const { return m_bDragging; }
    bool Placing() const { return m_bPlacing; }
    MasterPuzzlePiece* SelectedPiece() const { return m_ptrSelectedPiece.get(); }
    bool SolvedOnce() const { return m_bSolvedOnce; }
    const std::string& ActiveRows() const { return m_strActiveRows; }
    const std::string& ActiveColumns() const { return m_strActiveColumns; }
    const EffectList& Effects() const { return m_cEffects; }
    // Beeps given since the board was made (each also sounds).
    int BeepCount() const { return m_nBeeps; }
    // Highlights given since the board was made.
    int HighlightCount() const { return m_nHighlights; }
    MasterPuzzlePiece* FindPiece(const std::string& name) const;

private:
    void ReadPuzzleFileOf(const std::string& dataFileName);
    // Makes and loads a piece of that kind named "puzzlepiece" + the next counter value.
    std::shared_ptr<MasterPuzzlePiece> CreatePiece(const std::string& kind);
    void BuildCells();
    void BuildDrawingData();
    void StartTimer();
    void KillTimer();
    void ResetPuzzle();
    void DropSelected();
    void PlaceNewPiece(int X, int Y, const std::string& action);
    void AskGuideAbout(int X, int Y);
    // The number after "Puzzle" in the board's name ("3" for Puzzle3), empty when there is none.
    std::string PuzzleNumber() const;
    void Send(const std::string& message);

    PieceList m_cPieces;
    std::vector<PuzzlePieceMemento> m_cSavedPieces;
    std::vector<Region> m_cCells;
    int m_nTargetCell = -1;
    bool m_bDragging = false;
    bool m_bPlacing = false;
    std::shared_ptr<MasterPuzzlePiece> m_ptrSelectedPiece;
    int m_nPieceCounter = 0;
    TimerId m_nTimerID = 0;
    std::string m_strActiveRows;
    std::string m_strActiveColumns;
    EffectList m_cEffects;
    bool m_bSolvedOnce = false;
    int m_nBeeps = 0;
    int m_nHighlights = 0;
    std::string m_dataFileName;

    // The pieces' rectangles during a tick (kept so a tick does not allocate).
    struct TouchBox {
        int x, y, w, h;
    };
    std::vector<TouchBox> m_boxes;

    // Drawing data (accelerated back end): plain-coloured quads over one white pixel.
    std::shared_ptr<Picture> m_white;
    std::vector<TexturedQuad> m_gridLines;  // one pixel wide
    std::vector<TexturedQuad> m_activeArea;
};

// The update timer's callback: the running puzzle takes a tick if the timer is its own.
void PuzzleTimerProc(Runtime& runtime, TimerId id);
