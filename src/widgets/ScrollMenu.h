#pragma once
// A strip of tool buttons of which a few are shown at a time, with arrow children that scroll it
// forward ("scrollforward") and back ("scrollbackward"). Its items are its children of type
// "tool"; the other children (the arrows) sit at the ends of the strip. The strip's start,
// direction and number of shown items come from line 5 of the data file, for example
//     startx_100 starty_500 horizontal_on NumItems_4
// The painting screen's pen, stamp and colour menus are scroll menus reached by their names
// (scrollmenupens, scrollmenustamps, scrollmenucolors); every other message goes to the inner
// object.
#include <string>

#include "objects/ForwardingObject.h"

struct ScrollMenuSettings {
    int startX = 0;
    int startY = 0;
    bool horizontal = false;
    int itemCount = 0;  // 0: three at turn-on
};

class Diagnostics;
// Reads a settings line (tokens key_value; keys found by containment, without regard to case,
// in the order startx, starty, horizontal, NumItems). A value that is not a number is reported
// at file and line and leaves the field as it was.
ScrollMenuSettings ParseScrollMenuSettings(const std::string& line, Diagnostics* diag, const std::string& file,
                                           int lineNumber);

class ScrollMenu : public ForwardingObject {
public:
    using ForwardingObject::ForwardingObject;

    void LoadObject(const std::string& objType, const std::string& objName, const std::string& dataFileName,
                    int depth, ObjectContainer* Parent, int& width, int& height, const std::string& Children,
                    GameObject* derivedObject, const std::string& preferences,
                    SurfaceHandle DrawingSurfaceNew) override;
    void TurnOn() override;
    void HandleMessage(const std::string& message, GameObject* child, bool verifyMode, bool& isValid) override;

    const ScrollMenuSettings& Settings() const { return m_settings; }
    int Offset() const { return m_offset; }

private:
    void LayOut();

    ScrollMenuSettings m_settings;
    int m_offset = 0;  // tools scrolled past; kept while the menu is off
};
