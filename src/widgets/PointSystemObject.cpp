/*
 * Keeps named point counters that underscore-separated messages change, and carries them through
 * mementos. HandleMessage picks the verb: addclass inserts a class, and addpoints and removepoints
 * go through ChangePoints, which walks name and value pairs. CreateMemento appends one hidden
 * child block per counter with its points in m_nCurrentX; LoadMemento takes those blocks back out
 * before handing the rest to the base. Every stored total passes through ClampInt16.
 */
#include "widgets/PointSystemObject.h"

#include <algorithm>

#include "objects/GameObjectMemento.h"
#include "shell/Diagnostics.h"
#include "shell/Runtime.h"
#include "shell/StringProcedures.h"

namespace {
// Saturates into the 16-bit signed range: 32000 + 1000 gives 32767, -32000 - 1000 gives -32768.
int ClampInt16(long value) { return static_cast<int>(std::clamp<long>(value, -32768, 32767)); }

// Whole pairs of the further pieces: half their number, rounded to the nearest with halves to
// even (so three pieces make two pairs, the second without its points).
size_t PairCount(size_t furtherPieces) {
    // Traces: 3 further pieces give half 1, odd with an odd half, so 2 pairs; 5 give half 2, which
    // stays 2; 1 gives 0 pairs, so "addpoints_Stars" changes nothing and warns of nothing.
    size_t half = furtherPieces / 2;
    if (furtherPieces % 2 == 1 && half % 2 == 1) ++half;
    return half;
}
}  // namespace

int PointSystemObject::Points(const std::string& className) const {
    const PointItem* item = m_points.Find(className);
    return item ? item->m_nPoints : 0;
}

void PointSystemObject::Warn(const std::string& message) const {
    const Runtime& runtime = Inner().GetRuntime();
    if (runtime.diag) runtime.diag->WarnOnce("the point system \"" + ObjectName() + "\"", 0, message);
}

void PointSystemObject::HandleMessage(const std::string& message, GameObject* child, bool verifyMode,
                                      bool& isValid) {
    auto pieces = SplitNonEmpty(message, "_");
    // Empty pieces are dropped, so "addpoints__Stars_5" acts like "addpoints_Stars_5"; the verb is
    // matched without regard to case.
    const std::string verb = pieces.empty() ? std::string() : pieces[0];
    bool addClass = EqualsNoCase(verb, "addclass");
    bool addPoints = EqualsNoCase(verb, "addpoints");
    bool removePoints = EqualsNoCase(verb, "removepoints");
    if (!addClass && !addPoints && !removePoints) {
        ForwardingObject::HandleMessage(message, child, verifyMode, isValid);
        return;
    }
    // isValid is left as the caller set it for these three verbs.
    if (verifyMode) return;  // the counters are for play; a check changes nothing
    if (addClass) {
        if (pieces.size() < 2) {
            Warn("\"" + message + "\" names no class");
            return;
        }
        // A class that exists keeps its points: a screen that adds its classes each time it is
        // shown must not wipe what the child earned.
        m_points.Add(pieces[1], PointItem{pieces[1], 0});
        return;
    }
    ChangePoints(pieces, addPoints ? 1 : -1, message);
}

void PointSystemObject::ChangePoints(const std::vector<std::string>& pieces, int sign, const std::string& message) {
    // pieces is never empty here, since a verb matched, so the subtraction cannot wrap.
    size_t pairs = PairCount(pieces.size() - 1);
    for (size_t p = 0; p < pairs; ++p) {
        size_t at = 1 + 2 * p;
        const std::string& name = pieces[at];
        // Only the extra pair from PairCount's rounding up can lack its value; that class is
        // warned about and left as it is.
        if (at + 1 >= pieces.size()) {
            Warn("\"" + message + "\" gives no points for the class \"" + name + "\"; it is left as it is");
            continue;
        }
        auto value = ParseNumber(pieces[at + 1]);
        if (!value) {
            Warn("\"" + message + "\": \"" + pieces[at + 1] + "\" is not a number of points");
            continue;
        }
        // The value is rounded half to even before the sign applies: "addpoints_Stars_2.5" adds 2
        // and "removepoints_Stars_3.5" takes away 4.
        long delta = static_cast<long>(sign) * RoundToInt16(*value);
        PointItem* item = m_points.Find(name);
        if (!item) {
            // A new class starts at the signed, clamped amount, so removepoints can create a class
            // below zero.
            m_points.Add(name, PointItem{name, ClampInt16(delta)});
            continue;
        }
        item->m_nPoints = ClampInt16(item->m_nPoints + delta);
    }
}

void PointSystemObject::CreateMemento(GameObjectMemento& memento) {
    ForwardingObject::CreateMemento(memento);
    for (const auto& entry : m_points) {
        GameObjectMemento counter;
        // Each block carries the class name as stored, the state "points", the total in
        // m_nCurrentX and no visibility.
        counter.m_strObjectName = kPointClassMementoPrefix + entry.item.m_strPointClassName;
        counter.m_strCurrentState = "points";
        counter.m_nCurrentX = entry.item.m_nPoints;
        counter.m_bIsVisible = false;
        memento.AddChild(std::move(counter));
    }
}

void PointSystemObject::LoadMemento(const GameObjectMemento& memento) {
    GameObjectMemento rest = memento;
    std::erase_if(rest.m_ptrMementoChildren, [&](const GameObjectMemento& m) {
        // Blocks without the prefix stay for the base; a prefixed block with an empty class name
        // is dropped without effect.
        if (m.m_strObjectName.rfind(kPointClassMementoPrefix, 0) != 0) return false;
        std::string name = m.m_strObjectName.substr(std::string(kPointClassMementoPrefix).size());
        if (name.empty()) return true;
        int points = ClampInt16(m.m_nCurrentX);
        if (PointItem* item = m_points.Find(name)) item->m_nPoints = points;
        else m_points.Add(name, PointItem{name, points});
        return true;
    });
    // The base gets a copy with every counter block removed.
    ForwardingObject::LoadMemento(rest);
}
