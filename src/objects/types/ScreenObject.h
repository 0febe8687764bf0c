#pragma once
// A screen ("hall", "overlay"). The screen named "tools" is the tools bar: it lays its tools out
// in a row, scrolls them, answers whether a tool may be added, and clears them on a reset. Every
// screen passes tool and mini-game messages up to the game logic layer. The tools bar also shows
// which tool is in the player's hand: "markchosen_<cursor>" puts the tool of that name into its
// state "chosen" (a framed icon, where the content gives one) and the others back to "default".
#include "objects/ForwardingObject.h"

class ScreenObject : public ForwardingObject {
public:
    using ForwardingObject::ForwardingObject;

    // Before the screen loads, line 5 of its data file may give it an extra child: a line that
    // contains "randomhotspot" names, in its third underscore token, a global object that is
    // added first among the children (its parent is left as it was).
    void LoadObject(const std::string& objType, const std::string& objName, const std::string& dataFileName, int depth,
                    ObjectContainer* Parent, int& width, int& height, const std::string& Children,
                    GameObject* derivedObject, const std::string& preferences,
                    SurfaceHandle DrawingSurfaceNew) override;
    void HandleMessage(const std::string& message, GameObject* child, bool verifyMode, bool& isValid) override;
    void TurnOn() override;

    int ScrollOffset() const { return m_scrollOffset; }

private:
    bool IsToolsBar() const;
    void AddRandomHotspot(const std::string& dataFileName);
    void LayOut();
    void RemoveTools(bool keepMedicalBook);
    void MarkChosen(const std::string& cursorName);

    int m_scrollOffset = 0;
};
