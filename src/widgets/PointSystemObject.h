#pragma once
// Named point counters (point classes) that scripts and other objects change with messages:
//     addclass_NAME                 a new class with 0 points
//     addpoints_C1_P1_C2_P2...      each class gets its points more (a new class starts at them)
//     removepoints_C1_P1...         each class gets its points fewer (a new class starts at -P)
// Class names are matched without regard to case. Everything else is the inner object's.
// The counters travel with the object's memento (as child blocks named "points_" + class), so
// they survive the screen being dropped from the cache and the saved progress.
#include <string>

#include "objects/ForwardingObject.h"
#include "shell/KeyedCollection.h"

struct PointItem {
    std::string m_strPointClassName;
    int m_nPoints = 0;  // 16-bit: totals stop at -32768 and 32767
};

class PointSystemObject : public ForwardingObject {
public:
    using ForwardingObject::ForwardingObject;

    void HandleMessage(const std::string& message, GameObject* child, bool verifyMode, bool& isValid) override;
    void CreateMemento(GameObjectMemento& memento) override;
    void LoadMemento(const GameObjectMemento& memento) override;

    const KeyedCollection<PointItem>& PointTable() const { return m_points; }
    // The points of a class; 0 when there is no such class.
    int Points(const std::string& className) const;

private:
    // Adds sign × each pair's points; a class not yet there is added.
    void ChangePoints(const std::vector<std::string>& pieces, int sign, const std::string& message);
    void Warn(const std::string& message) const;

    KeyedCollection<PointItem> m_points;
};

// The prefix of the memento blocks that carry the counters.
inline constexpr const char* kPointClassMementoPrefix = "points_";
