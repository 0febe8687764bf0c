#pragma once
// The remembered state of one object and its children: which state it is in, where it stands and
// whether it is visible. The screen keeper stores one per screen and writes them to the save file.
#include <string>
#include <vector>

#include "shell/StringProcedures.h"

struct GameObjectMemento {
    std::string m_strObjectName;
    std::string m_strCurrentState;
    int m_nCurrentX = 0;
    int m_nCurrentY = 0;
    bool m_bIsVisible = true;
    // One memento per child, in child order, names unique.
    std::vector<GameObjectMemento> m_ptrMementoChildren;

    // False (nothing added) when a child memento of that name exists.
    bool AddChild(GameObjectMemento child) {
        if (FindChild(child.m_strObjectName)) return false;
        m_ptrMementoChildren.push_back(std::move(child));
        return true;
    }
    const GameObjectMemento* FindChild(const std::string& name) const {
        for (const auto& c : m_ptrMementoChildren)
            if (EqualsNoCase(c.m_strObjectName, name)) return &c;
        return nullptr;
    }
};
