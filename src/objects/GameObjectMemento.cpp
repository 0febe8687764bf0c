/*
 * Keeps a memento's child list free of names that differ only in letter case.
 */
#include "objects/GameObjectMemento.h"

#include "shell/StringProcedures.h"

bool GameObjectMemento::AddChild(std::shared_ptr<GameObjectMemento> child) {
    // Example: with child "Door" present, adding "door" returns false and leaves the list
    // unchanged.
    if (FindChild(child->m_strObjectName)) return false;
    m_ptrMementoChildren.push_back(std::move(child));
    return true;
}

const GameObjectMemento* GameObjectMemento::FindChild(const std::string& name) const {
    for (const auto& c : m_ptrMementoChildren)
        if (EqualsNoCase(c->m_strObjectName, name)) return c.get();
    return nullptr;
}
