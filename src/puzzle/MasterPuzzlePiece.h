#pragma once
// A piece on a puzzle board: a game object whose kind is its object type, with its own live
// piece record (motion, state, layers). It forwards everything else to its inner object; under
// the accelerated back end it draws its layers stacked on itself, each layer the piece's frame
// of that name, bottom first.
#include "objects/ForwardingObject.h"
#include "objects/PuzzlePieceMemento.h"

class MasterPuzzlePiece : public ForwardingObject {
public:
    using ForwardingObject::ForwardingObject;

    const PuzzlePieceMemento* PuzzlePieceInfo() const override { return &m_info; }
    // Copies the record in, all but its kind.
    void SetPuzzlePieceInfo(const PuzzlePieceMemento& val) override;
    void RefreshDirectX(int offsetX, int offsetY) override;

    // The live record the pair rules change.
    PuzzlePieceMemento& Info() { return m_info; }
    const PuzzlePieceMemento& Info() const { return m_info; }
    const std::string& Kind() const { return ObjectType(); }
    // Whether the kind is a mover (matter or light); the board sets it when it makes the piece,
    // so a tick need not look at the kind's text.
    bool IsMover() const { return m_bMover; }
    void SetMover(bool mover) { m_bMover = mover; }
    // Whether touching this piece does nothing to a mover (set with the kind, as above).
    bool ActsOnNothing() const { return m_bActsOnNothing; }
    void SetActsOnNothing(bool inert) { m_bActsOnNothing = inert; }

private:
    // Draws the layers; a layer that is not a frame of the piece ends the drawing of the rest.
    void DrawLayers(int offsetX, int offsetY);

    PuzzlePieceMemento m_info;
    bool m_bMover = false;
    bool m_bActsOnNothing = false;
};
