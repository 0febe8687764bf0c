#pragma once
// A menu whose children sit on a circle of radius 75 around it: setting its ypos lays them out
// (the first straight to the right, the others following clockwise on the screen). The puzzle,
// matter and planet menus read their items from children files that grow during play
// (PieMenuFiles.h): the message "addtopiemenu_" + puzzle adds that puzzle's questions, and a menu
// whose own children file grew shows the new items at once.
#include <string>
#include <vector>

#include "objects/ForwardingObject.h"

struct PiePosition {
    int x = 0;
    int y = 0;
};

// Child k of n at angle k / n × 2 × 3.14 (that constant, not a finer pi), 75 pixels out,
// rounded to the nearest whole pixel with halves to even; relative to the menu.
std::vector<PiePosition> PieMenuPositions(int childCount);

inline constexpr double kPieMenuRadius = 75.0;

class PieMenuObject : public ForwardingObject {
public:
    using ForwardingObject::ForwardingObject;

    void LoadObject(const std::string& objType, const std::string& objName, const std::string& dataFileName,
                    int depth, ObjectContainer* Parent, int& width, int& height, const std::string& Children,
                    GameObject* derivedObject, const std::string& preferences,
                    SurfaceHandle DrawingSurfaceNew) override;
    void Setypos(int yval) override;
    void HandleMessage(const std::string& message, GameObject* child, bool verifyMode, bool& isValid) override;

    // Adds the questions of that puzzle to the pie menus' children files; items added to this
    // menu's own file are loaded and placed.
    void AddToPieMenu(const std::string& puzzleName);

private:
    void LayOutCircle();

    std::string m_childrenFile;  // content path of the children file the menu was loaded from
};
