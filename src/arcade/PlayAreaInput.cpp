// What reaches a play area from outside: the pointer and the messages the games share.
#include "arcade/CellObject.h"
#include "arcade/PlayAreaObject.h"
#include "shell/StringProcedures.h"

void PlayAreaObject::UpdateGameObject(int X, int Y, const std::string& action) {
    if (m_bStopped) return;
    if (!ContainsNoCase(action, "mouseclick") && !ContainsNoCase(action, "mouseover")) return;
    auto keep = weak_from_this().lock();
    // The contained object takes positions in the play area's parent's space, like this object,
    // and makes them relative to itself for the cells.
    Inner().UpdateGameObject(X, Y, m_strSelectedCell + action);
    if (m_bStopped) return;  // a cell's script may have stopped the game
    GamePointer(X - xpos(), Y - ypos(), action);
}

void PlayAreaObject::HandleMessage(const std::string& message, GameObject* child, bool verifyMode, bool& isValid) {
    auto keep = weak_from_this().lock();
    // A content check asks whether the message could be carried out; the game must not change.
    auto ours = [&](auto&& handle) {
        if (verifyMode) isValid = true;
        else handle();
    };
    if (EqualsNoCase(message, "startgame")) {
        ours([&] { StartGame(); });
    } else if (ContainsNoCase(message, "stopgame")) {
        ours([&] { StopGame(); });
    } else if (HandleGameMessage(message, verifyMode, isValid)) {
        return;
    } else if (ContainsNoCase(message, "select")) {
        ours([&] { SelectCell(message); });
    } else if (ContainsNoCase(message, "acceptedcell")) {
        ours([&] { AcceptCell(verifyMode, isValid); });
    } else {
        Inner().HandleMessage(message, child, verifyMode, isValid);
    }
}

void PlayAreaObject::SelectCell(const std::string& message) {
    // A cell selected before (its name is the text before the "-") goes back to "default".
    std::string head = SF_splitLeft(m_strSelectedCell, "-");
    if (head != m_strSelectedCell) {
        for (const auto& cell : CellList(m_cells)) {
            if (!EqualsNoCase(cell->ObjectName(), head)) continue;
            bool ignored = false;
            cell->HandleMessage("reset", this, false, ignored);
        }
    }
    m_strSelectedCell = SF_remove(message, "select");
}

void PlayAreaObject::AcceptCell(bool verifyMode, bool& isValid) {
    std::string name = SF_splitLeft(m_strSelectedCell, "-");
    for (auto it = m_cells.begin(); it != m_cells.end(); ++it) {
        if (!EqualsNoCase((*it)->ObjectName(), name)) continue;
        std::shared_ptr<CellObject> cell = *it;
        cell->TurnOff();
        m_cells.erase(it);
        Inner().Children().Remove(name);
        m_strSelectedCell.clear();
        if (m_cells.empty()) Inner().NotifyParent("subgamedone", verifyMode, isValid);
        return;
    }
}
