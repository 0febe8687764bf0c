// The pointer on the board: picking pieces up and dropping them on a cell, placing a new piece
// from the tool the pointer carries, and asking the guide about a piece with the info book.
#include "puzzle/MasterPuzzlePiece.h"
#include "puzzle/PieceKinds.h"
#include "puzzle/PuzzleObject.h"
#include "shell/StringProcedures.h"

void PuzzleObject::UpdateGameObject(int X, int Y, const std::string& action) {
    for (int i = 0; i < int(m_cCells.size()); ++i)
        if (m_cCells[size_t(i)].ContainsWithEdges(X, Y)) m_nTargetCell = i;  // the last match wins

    bool over = ContainsNoCase(action, "mouseover"), click = ContainsNoCase(action, "mouseclick");
    if (m_bDragging && over) {
        if (m_ptrSelectedPiece) {
            m_ptrSelectedPiece->Setxpos(X);
            m_ptrSelectedPiece->Setypos(Y);
        }
    } else if (!m_bDragging && !m_bPlacing && click && ContainsNoCase(action, "medicalbook")) {
        AskGuideAbout(X, Y);
    } else if (!m_bDragging && over && !ContainsNoCase(action, "medicalbook") && !ContainsNoCase(action, "hand")) {
        m_bPlacing = true;
    } else if (!m_bDragging && !m_bPlacing && click) {
        for (const auto& piece : m_cPieces)
            if (piece->Info().m_bMovable && piece->AreWeOnTheObject(X, Y)) m_ptrSelectedPiece = piece;
        // A click on no movable piece picks nothing up, so the next click is not taken as a drop.
        if (m_ptrSelectedPiece) m_bDragging = true;
        else Inner().UpdateGameObject(X, Y, action);
    } else if (m_bPlacing && click) {
        PlaceNewPiece(X, Y, action);
        if (m_bPlacing) {  // the tool was no piece
            m_bPlacing = false;
            Inner().UpdateGameObject(X, Y, action);
        }
    } else if (m_bDragging && click) {
        DropSelected();
        m_bDragging = false;
    } else {
        Inner().UpdateGameObject(X, Y, action);
    }
}

void PuzzleObject::AskGuideAbout(int X, int Y) {
    bool ignored = false;
    for (const auto& piece : PieceList(m_cPieces)) {
        if (!piece->AreWeOnTheObject(X, Y)) continue;
        Inner().HandleMessage("cursor_hand", nullptr, false, ignored);
        Inner().HandleMessage("toobj_doctor_runstate_info" + piece->Kind(), nullptr, false, ignored);
    }
}

void PuzzleObject::PlaceNewPiece(int X, int Y, const std::string& action) {
    std::string kind = SF_remove(SF_remove(action, "mouseclick"), "cursor");
    // Only a tool that is a piece makes one: any other tool would leave a piece with no
    // picture and no rule on the board.
    if (!puzzle::IsKnownKind(kind)) return;
    auto piece = CreatePiece(kind);
    if (!piece) return;
    piece->SetVisible(true);
    piece->TurnOn();
    piece->ProcessState(piece->ObjectType());
    m_cPieces.push_back(piece);
    m_ptrSelectedPiece = piece;
    // Without a target cell the piece stays where the pointer left it, selected.
    piece->Setxpos(X);
    piece->Setypos(Y);
    DropSelected();
    PuzzlePieceMemento record;
    record.m_strName = piece->ObjectName();
    record.m_strType = kind;
    record.m_bMovable = true;
    record.m_nXPos = record.m_nGridPosX = piece->xpos();
    record.m_nYPos = record.m_nGridPosY = piece->ypos();
    record.m_bVisible = true;
    piece->SetPuzzlePieceInfo(record);
    m_cSavedPieces.push_back(record);
    m_bPlacing = false;
    bool ignored = false;
    Inner().HandleMessage("removeobj_currenttool", nullptr, false, ignored);
}

void PuzzleObject::DropSelected() {
    if (m_nTargetCell < 0 || !m_ptrSelectedPiece) return;
    const Region& cell = m_cCells[size_t(m_nTargetCell)];
    m_ptrSelectedPiece->Setxpos(cell.X1);
    m_ptrSelectedPiece->Setypos(cell.Y1);
    m_bDragging = false;
    m_bPlacing = false;
    m_ptrSelectedPiece.reset();
}
