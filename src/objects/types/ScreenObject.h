#pragma once
// A screen ("hall", "overlay"). The screen named "tools" is the tools bar: it lays its tools out
// in a row, scrolls them, answers whether a tool may be added, and clears them on a reset. Every
// screen passes tool and mini-game messages up to the game logic layer.
#include "objects/ForwardingObject.h"

class ScreenObject : public ForwardingObject {
public:
    using ForwardingObject::ForwardingObject;

    void HandleMessage(const std::string& message, GameObject* child, bool verifyMode, bool& isValid) override;
    void TurnOn() override;

    int ScrollOffset() const { return m_scrollOffset; }

private:
    bool IsToolsBar() const;
    void LayOut();
    void RemoveTools(bool keepMedicalBook);

    int m_scrollOffset = 0;
};
