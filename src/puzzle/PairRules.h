#pragma once
// What a piece does to a mover that touches it, by the piece's kind: pipes and mirrors steer,
// state pipes change matter's state, obstacles and blockers halt, filters and factories take
// layers off and put them on, a goal accepts a mover whose layers match its own.
#include <vector>

#include "script/ScriptState.h"

class MasterPuzzlePiece;

// What the rules ask of the board.
class PuzzleRuleHost {
public:
    virtual ~PuzzleRuleHost() = default;
    // Fireworks and the highlight sound at the piece.
    virtual void HighlightPiece(MasterPuzzlePiece& piece) = 0;
    // The default beep (a wrong move).
    virtual void Beep() = 0;
    // The board handles "stoppuzzle".
    virtual void StopPuzzle() = 0;
    // A mover matched the goal.
    virtual void Solved(MasterPuzzlePiece& goal) = 0;
};

enum class RuleOutcome { Continue, EndTick };

// Applies the first rule whose condition holds to mover a touching piece b.
RuleOutcome ApplyPairRule(PuzzleRuleHost& host, MasterPuzzlePiece& a, MasterPuzzlePiece& b);

// Whether a mover's layers match a goal's: the same number of entries; for an "ordered" goal the
// same names position by position, otherwise every name of the mover among the goal's.
bool LayersMatch(const std::vector<variable>& mover, const std::vector<variable>& goal, bool ordered);
