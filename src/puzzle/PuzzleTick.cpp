// One tick of a running puzzle, and what the pair rules ask of the board: highlights, beeps,
// stopping and the solved sequence.
#include <cctype>

#include "effects/FireworksEffects.h"
#include "platform/dialogs/DialogWindow.h"
#include "platform/audio/AudioOutput.h"
#include "puzzle/MasterPuzzlePiece.h"
#include "puzzle/PieceKinds.h"
#include "puzzle/PuzzleObject.h"
#include "shell/Runtime.h"
#include "shell/StringProcedures.h"

namespace {
constexpr int kHighlightParticles = 100;
// Where a piece touches: a point just inside its top-left corner.
constexpr int kTouchInset = 5;
}  // namespace

void PuzzleObject::UpdateGameData() {
    auto keep = shared_from_this();  // the solved sequence may change the screen
    for (const auto& piece : m_cPieces) {
        if (!piece->IsMover()) continue;
        const PuzzlePieceMemento& m = piece->Info();
        piece->Setxpos(piece->xpos() + m.m_nVelocityX);
        piece->Setypos(piece->ypos() + m.m_nVelocityY);
    }
    // Every fixed piece meets every other whose touch point lies on it. The rectangles are read
    // once: a point outside a piece's rectangle is never on it, so only the few inside are
    // hit-tested in full. Only the rules move a piece, and only the mover they act on.
    m_boxes.resize(m_cPieces.size());
    for (size_t i = 0; i < m_cPieces.size(); ++i) {
        const auto& p = *m_cPieces[i];
        m_boxes[i] = {p.xpos(), p.ypos(), p.width(), p.height()};
    }
    for (size_t i = 0; i < m_cPieces.size(); ++i) {
        MasterPuzzlePiece& a = *m_cPieces[i];
        if (a.Info().m_bMovable) continue;
        for (size_t j = 0; j < m_cPieces.size(); ++j) {
            if (j == i) continue;
            const TouchBox& ab = m_boxes[i];
            int dx = m_boxes[j].x + kTouchInset - ab.x, dy = m_boxes[j].y + kTouchInset - ab.y;
            // (A point at y = -1 counts as "any height" in the hit test, so it is left to it.)
            bool anyHeight = m_boxes[j].y + kTouchInset == -1;
            if (!anyHeight && (dx < 0 || dy < 0 || dx > ab.w || dy > ab.h)) continue;
            MasterPuzzlePiece& b = *m_cPieces[j];
            if (!a.AreWeOnTheObject(m_boxes[j].x + kTouchInset, m_boxes[j].y + kTouchInset)) continue;
            RuleOutcome outcome = ApplyPairRule(*this, a, b);
            if (outcome == RuleOutcome::EndTick) return;
            m_boxes[i] = {a.xpos(), a.ypos(), a.width(), a.height()};
        }
    }
}

void PuzzleObject::HighlightPiece(MasterPuzzlePiece& piece) {
    ++m_nHighlights;
    Runtime& runtime = Inner().GetRuntime();
    if (runtime.useDirect3D) {
        EffectContext context{runtime.renderer, runtime.particleTextures.get(), runtime.timers, &runtime.effectsRandom};
        auto effect = std::make_unique<colFireworks>(context);
        effect->texVal = 0;
        effect->ParticleCounts = kHighlightParticles;
        effect->ReLocate(float(piece.xpos() + piece.width() / 2), float(piece.ypos() + piece.height() / 2));
        effect->Begin();
        m_cEffects.Add(std::move(effect));
    }
    bool ignored = false;
    Inner().Interpret("runsound highlight2", false, ignored);
}

void PuzzleObject::Beep() {
    ++m_nBeeps;
    // A board whose content gives it a "beep" sound plays it through the game's own audio
    // output; otherwise the system beep sounds, but never on the silent sink (no sound card,
    // headless runs and tests), where nobody could hear it.
    if (QuerySoundState("beep")) {
        bool ignored = false;
        Inner().Interpret("runsound beep", false, ignored);
        return;
    }
    Runtime& runtime = Inner().GetRuntime();
    if (runtime.audio && runtime.audio->HasDevice()) SystemBeep();
}

std::string PuzzleObject::PuzzleNumber() const {
    const std::string& name = ObjectName();
    size_t at = FindNoCase(name, "Puzzle");
    if (at == std::string::npos) return {};
    std::string digits;
    for (size_t i = at + 6; i < name.size() && std::isdigit(static_cast<unsigned char>(name[i])); ++i)
        digits += name[i];
    return digits;
}

void PuzzleObject::Solved(MasterPuzzlePiece& goal) {
    HighlightPiece(goal);
    if (!m_bSolvedOnce) {
        Send("totype_patient_incrementstate");
        m_bSolvedOnce = true;
    }
    Send("totype_patient_rundoctorstate");
    // A board without a number after "Puzzle" in its name has no invention to show: only the
    // messages that need none go out.
    std::string w = PuzzleNumber();
    if (!w.empty()) Send("showobj_invention" + w);
    SetVisible(false);
    if (!w.empty()) Send("showobj_invention" + w);
    Send("hideobj_start");
    if (!w.empty()) Send("toobj_invention" + w + "_specialeffect_fireworks");
}
