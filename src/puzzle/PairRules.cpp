/*
 * Decides what happens when mover a touches piece b, from b's kind and a's state. It changes a's
 * record and position and tells the host to beep, stop, highlight or count the puzzle solved. The
 * branches are tried in order, so a kind named in several branches takes the first whose condition
 * holds. Filter, factory and goal end the tick; everything else lets it continue.
 */
#include "puzzle/PairRules.h"

#include "puzzle/MasterPuzzlePiece.h"
#include "puzzle/PieceKinds.h"
#include "puzzle/PieceLayers.h"
#include "shell/StringProcedures.h"

namespace {

void Halt(PuzzlePieceMemento& a) { a.m_nVelocityX = a.m_nVelocityY = 0; }

void Steer(PuzzleRuleHost& host, MasterPuzzlePiece& a, MasterPuzzlePiece& b, int vx, int vy, int x, int y) {
    a.Info().m_nVelocityX = vx;
    a.Info().m_nVelocityY = vy;
    a.Setxpos(x);
    a.Setypos(y);
    host.HighlightPiece(b);
}

// Matter is put just past the pipe, keeping its course.
void ChangeStatePast(MasterPuzzlePiece& a, MasterPuzzlePiece& b, const char* state) {
    PuzzlePieceMemento& m = a.Info();
    m.m_strState = state;
    // a lands to the right of b by one x step and is shifted down by its y velocity, whatever side
    // it came from.
    a.Setxpos(b.xpos() + b.width() + m.m_nVelocityX);
    a.Setypos(b.ypos() + m.m_nVelocityY);
}

bool Blocks(const std::string& k, const std::string& state) {
    // A coloured blocker lets through only a mover whose state is its colour; the other three
    // kinds block every state.
    if (EqualsNoCase(k, "BlueBlocker")) return !EqualsNoCase(state, "blue");
    if (EqualsNoCase(k, "YellowBlocker")) return !EqualsNoCase(state, "yellow");
    if (EqualsNoCase(k, "RedBlocker")) return !EqualsNoCase(state, "red");
    return EqualsNoCase(k, "AllBlocker") || EqualsNoCase(k, "obstacle") || EqualsNoCase(k, "obstaclerock");
}

bool IsAdderOrSubtractor(const std::string& k) {
    for (const char* s : {"BlueAdder", "BlueSubtractor", "YellowAdder", "YellowSubtractor", "RedAdder", "RedSubtractor"})
        if (EqualsNoCase(k, s)) return true;
    return false;
}

}  // namespace

bool LayersMatch(const std::vector<variable>& mover, const std::vector<variable>& goal, bool ordered) {
    // Unordered, each mover name only has to appear somewhere in goal, so with equal sizes {A, A}
    // matches {A, B}.
    if (mover.size() != goal.size()) return false;
    for (size_t i = 0; i < mover.size(); ++i) {
        if (ordered) {
            if (!EqualsNoCase(mover[i].m_strName, goal[i].m_strName)) return false;
            continue;
        }
        bool found = false;
        for (const auto& g : goal) found = found || EqualsNoCase(mover[i].m_strName, g.m_strName);
        if (!found) return false;
    }
    return true;
}

RuleOutcome ApplyPairRule(PuzzleRuleHost& host, MasterPuzzlePiece& a, MasterPuzzlePiece& b) {
    // A fixed piece meeting a mover (no rule names a mover's kind): nothing to look up.
    if (b.ActsOnNothing()) return RuleOutcome::Continue;
    const std::string& k = b.Kind();
    PuzzlePieceMemento& m = a.Info();
    auto is = [&](const char* kind) { return EqualsNoCase(k, kind); };
    auto stateIs = [&](const char* state) { return EqualsNoCase(m.m_strState, state); };
    auto haltAndStop = [&] {
        host.Beep();
        host.StopPuzzle();
        Halt(m);
    };

    if (is("lpipe") || is("leftmirror")) {
        // The steering branches act whatever the mover's state is.
        Steer(host, a, b, 10, 0, b.xpos() + b.width() + 10, b.ypos());
    } else if (is("reverselpipe") || is("rightmirror")) {
        Steer(host, a, b, 0, 10, b.xpos(), b.ypos() + b.height() + 10);
    } else if (is("spipe")) {
        Steer(host, a, b, 0, -10, b.xpos(), b.ypos() - 10 - b.height());
    } else if (is("solidtoliquidpipe") && stateIs("solid")) {
        ChangeStatePast(a, b, "liquid");
    } else if (is("solidobstacle") && stateIs("solid")) {
        haltAndStop();
    } else if (is("solidliquidobstacle") && (stateIs("solid") || stateIs("liquid"))) {
        haltAndStop();
    } else if (is("allobstacle") || is("solidtoliquidpipe")) {
        haltAndStop();
    } else if (is("liquidtogaspipe") && stateIs("liquid")) {
        ChangeStatePast(a, b, "gas");
    } else if (is("liquidtogaspipe")) {
        haltAndStop();
    } else if (is("gastoliquidpipe") && stateIs("gas")) {
        m.m_strState = "liquid";
    } else if (is("liquidtosolidpipe") && stateIs("liquid")) {
        m.m_strState = "solid";
    } else if (is("gastoliquidpipe") || is("liquidtosolidpipe") || Blocks(k, m.m_strState)) {
        // The run goes on: the mover beeps on every tick until it is stopped or reset.
        host.Beep();
        // Only the velocity is zeroed; unlike haltAndStop, the puzzle keeps running.
        Halt(m);
    } else if (IsAdderOrSubtractor(k) && a.Kind() == "light") {
        // Adders and subtractors leave light as it is.
    } else if (is("goal")) {
        haltAndStop();
        // The mover is snapped onto the goal before its layers are compared; a subtype of ordered
        // makes the comparison positional.
        a.Setxpos(b.xpos());
        a.Setypos(b.ypos());
        if (LayersMatch(m.m_ptrLayers, b.Info().m_ptrLayers, EqualsNoCase(b.Info().m_strSubType, "ordered")))
            host.Solved(b);
        // EndTick is returned whether or not the layers matched.
        return RuleOutcome::EndTick;
    } else if (ContainsNoCase(k, "filter")) {
        // b is highlighted only when RemoveLayer reports true; the tick ends either way.
        if (RemoveLayer(m, puzzle::LayerBefore(k, "filter"))) host.HighlightPiece(b);
        return RuleOutcome::EndTick;
    } else if (ContainsNoCase(k, "factory")) {
        if (AddLayer(m, puzzle::LayerBefore(k, "factory"))) host.HighlightPiece(b);
        return RuleOutcome::EndTick;
    }
    // Steering, state changes, plain halts and unmatched kinds all continue the tick.
    return RuleOutcome::Continue;
}
