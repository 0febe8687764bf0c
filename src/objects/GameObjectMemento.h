#pragma once
// What is remembered of an object between visits and between runs: its state, position and
// visibility, and the same for each child, as a small tree mirroring the object tree.
#include <memory>
#include <string>
#include <vector>

struct GameObjectMemento {
    std::string m_strObjectName;
    std::string m_strCurrentState;
    int m_nCurrentX = 0;
    int m_nCurrentY = 0;
    bool m_bIsVisible = true;
    // One memento per child, in child order; names are unique (compared without regard to case).
    std::vector<std::shared_ptr<GameObjectMemento>> m_ptrMementoChildren;

    // Adds a child memento; a second one with an existing name is refused (returns false).
    bool AddChild(std::shared_ptr<GameObjectMemento> child);
    const GameObjectMemento* FindChild(const std::string& name) const;
};
