/*
 * Lays a menu's children out on a circle and lets the menu grow through messages. Setypos moves
 * the menu and then places the children through LayOutCircle and PieMenuPositions. HandleMessage
 * intercepts "addtopiemenu_" messages; AddToPieMenu writes the files through the free
 * AddToPieMenu, loads the lines added to this menu's own children file as new children and lays
 * the circle out again. m_childrenFile, remembered at load, is what ties the written files to this
 * menu.
 */
#include "widgets/PieMenuObject.h"

#include <cmath>

#include "shell/Runtime.h"
#include "shell/StringProcedures.h"
#include "widgets/PieMenuFiles.h"

// With 4 children, k = 0 gives (75, 0); k = 1 gives angle 1.57, where 75 × cos ≈ 0.06 rounds to 0
// and 75 × sin ≈ 74.99997 rounds to 75, so (0, 75). A count of zero or less gives no positions.
std::vector<PiePosition> PieMenuPositions(int childCount) {
    std::vector<PiePosition> out;
    if (childCount <= 0) return out;
    out.reserve(static_cast<size_t>(childCount));
    for (int k = 0; k < childCount; ++k) {
        double a = static_cast<double>(k) / childCount * 2 * 3.14;
        out.push_back({RoundToInt16(kPieMenuRadius * std::cos(a)), RoundToInt16(kPieMenuRadius * std::sin(a))});
    }
    return out;
}

void PieMenuObject::LoadObject(const std::string& objType, const std::string& objName,
                               const std::string& dataFileName, int depth, ObjectContainer* Parent, int& width,
                               int& height, const std::string& Children, GameObject* derivedObject,
                               const std::string& preferences, SurfaceHandle DrawingSurfaceNew) {
    // Kept exactly as given, to be compared later with the children file paths that the file
    // additions report.
    m_childrenFile = Children;
    ForwardingObject::LoadObject(objType, objName, dataFileName, depth, Parent, width, height, Children, derivedObject,
                                 preferences, DrawingSurfaceNew);
}

void PieMenuObject::Setypos(int yval) {
    ForwardingObject::Setypos(yval);
    // The circle is laid out again after every ypos change, so any move of the menu places its
    // children anew.
    LayOutCircle();
}

void PieMenuObject::LayOutCircle() {
    auto children = Children().Items();
    auto positions = PieMenuPositions(static_cast<int>(children.size()));
    for (size_t k = 0; k < children.size(); ++k) {
        children[k]->Setxpos(positions[k].x);
        children[k]->Setypos(positions[k].y);
    }
}

void PieMenuObject::HandleMessage(const std::string& message, GameObject* child, bool verifyMode, bool& isValid) {
    auto pieces = SplitNonEmpty(message, "_");
    // In verify mode only validity is set: valid when a puzzle name follows the verb, and nothing
    // is written. Outside verify mode a bare "addtopiemenu" does nothing and isValid is left
    // untouched.
    if (!pieces.empty() && EqualsNoCase(pieces[0], "addtopiemenu")) {
        if (verifyMode) {
            isValid = pieces.size() > 1;
            return;
        }
        if (pieces.size() > 1) AddToPieMenu(pieces[1]);
        return;
    }
    ForwardingObject::HandleMessage(message, child, verifyMode, isValid);
}

void PieMenuObject::AddToPieMenu(const std::string& puzzleName) {
    bool grew = false;
    for (const auto& addition : ::AddToPieMenu(Inner().GetRuntime(), puzzleName)) {
        // Lines added to other menus' files stay on disk but are not loaded into this menu.
        if (m_childrenFile.empty() || !EqualsNoCase(addition.childrenFile, m_childrenFile)) continue;
        // The line is the file's last one now.
        int lineNumber = 0;
        // The added line was appended, so the reopened file's line count is its line number; it
        // stays 0 when the file cannot be opened.
        if (auto in = Inner().GetRuntime().files->OpenIfExists(Inner().GetRuntime().AppFolder() + m_childrenFile))
            lineNumber = static_cast<int>(in->Lines().size());
        // grew becomes true once any line yields a child, so the circle is laid out only once,
        // after all additions.
        grew = Inner().LoadChildLine(addition.line, DrawingSurface(), Inner().GetRuntime().AppFolder() + m_childrenFile,
                                     lineNumber) != nullptr ||
               grew;
    }
    if (grew) LayOutCircle();
}
