/*
 * Adds screen behaviour on top of the generic object. A screen may pick up a global hotspot child
 * named in its data file. The screen named "tools" (case ignored) lays out, scrolls, removes and
 * highlights its tool children. HandleMessage takes the first matching branch in a fixed order, so
 * an earlier substring match hides the later ones. LayOut is redone from m_scrollOffset after each
 * change to the children or the offset, and on TurnOn.
 */
#include "objects/types/ScreenObject.h"

#include "objects/types/ToolsBarLayout.h"
#include "shell/ContentFiles.h"
#include "shell/Diagnostics.h"
#include "shell/Runtime.h"
#include "shell/Registries.h"
#include "shell/StringProcedures.h"

bool ScreenObject::IsToolsBar() const { return EqualsNoCase(ObjectName(), "tools"); }

void ScreenObject::LoadObject(const std::string& objType, const std::string& objName, const std::string& dataFileName,
                              int depth, ObjectContainer* Parent, int& width, int& height, const std::string& Children,
                              GameObject* derivedObject, const std::string& preferences,
                              SurfaceHandle DrawingSurfaceNew) {
    // Runs before the generic load, so the hotspot is added ahead of the children the load brings.
    AddRandomHotspot(dataFileName);
    ForwardingObject::LoadObject(objType, objName, dataFileName, depth, Parent, width, height, Children, derivedObject,
                                 preferences, DrawingSurfaceNew);
}

void ScreenObject::AddRandomHotspot(const std::string& dataFileName) {
    Runtime& runtime = Inner().GetRuntime();
    // A missing data file is reported by the load that follows.
    auto in = runtime.files->OpenIfExists(dataFileName);
    // Index 4 is the fifth line, so a file of under five lines has no hotspot line.
    if (!in || in->Lines().size() < 5) return;
    const std::string& line = in->Lines()[4];
    if (!ContainsNoCase(line, "randomhotspot")) return;
    // Empty tokens are dropped, so "x_randomhotspot_star" and "x__randomhotspot_star" both give
    // the tokens x, randomhotspot, star and the name "star".
    auto tokens = SplitNonEmpty(line, "_");
    std::string name = tokens.size() > 2 ? tokens[2] : std::string();
    GameObjectPtr hotspot = name.empty() ? nullptr : FindGlobalObject(runtime, name);
    if (!hotspot) {
        if (runtime.diag)
            runtime.diag->Warn(dataFileName, 5, name.empty() ? "\"randomhotspot\" names no global object"
                                                             : "there is no global object \"" + name + "\"");
        return;
    }
    AddChildObject(hotspot);
}

void ScreenObject::LayOut() {
    // Screens other than the tools bar keep the positions their content gives.
    if (!IsToolsBar()) return;
    // auto makes a copy of the list, so the loop below indexes the same children that went into
    // isTool.
    auto children = Children().Items();
    std::vector<bool> isTool;
    for (const auto& c : children) isTool.push_back(EqualsNoCase(c->ObjectType(), "tool"));
    auto slots = LayOutToolsBar(isTool, m_scrollOffset);
    for (size_t i = 0; i < children.size(); ++i) {
        children[i]->SetVisible(slots[i].visible);
        // Unplaced children (non-tools when there are under nine children, and scrolled-out tools)
        // are hidden and keep their old position.
        if (slots[i].placed) {
            children[i]->Setxpos(slots[i].x);
            children[i]->Setypos(kToolsBarRowY);
        }
    }
}

void ScreenObject::TurnOn() {
    ForwardingObject::TurnOn();
    LayOut();
}

void ScreenObject::RemoveTools(bool keepMedicalBook) {
    for (const auto& c : Children().Items()) {
        if (!EqualsNoCase(c->ObjectType(), "tool")) continue;
        if (EqualsNoCase(c->ObjectName(), "handtool")) continue;
        if (keepMedicalBook && EqualsNoCase(c->ObjectName(), "medicalbooktool")) continue;
        RemoveChild(c->ObjectName());
    }
}

void ScreenObject::MarkChosen(const std::string& cursorName) {
    static const std::string kChosen = "chosen";
    for (const auto& c : Children().Items()) {
        if (!EqualsNoCase(c->ObjectType(), "tool")) continue;
        // Compares the cursor name, case ignored, with the tool's name as ToolFreeName gives it.
        bool chosen = EqualsNoCase(ToolFreeName(c->ObjectName()), cursorName);
        // Tools without a "chosen" state simply stay as they are drawn.
        if (chosen && c->QueryObjState(kChosen) && c->CurrentState() != kChosen) c->ProcessState(kChosen);
        else if (!chosen && c->CurrentState() == kChosen) c->ProcessState("default");
    }
}

void ScreenObject::HandleMessage(const std::string& message, GameObject* child, bool verifyMode, bool& isValid) {
    auto tokens = SplitNonEmpty(message, "_");
    std::string second = tokens.size() > 1 ? tokens[1] : std::string();
    // Counted before any branch changes the children; the inctoolcounter and addchild? branches
    // use this earlier count.
    int count = static_cast<int>(Children().Size());

    if (ContainsNoCase(message, "addglobalobj")) {
        ForwardingObject::HandleMessage(message, child, verifyMode, isValid);
        if (IsToolsBar() && !verifyMode) {
            int n = static_cast<int>(Children().Size());
            // Scrolls to the end once there are eight children or more: eight give offset 0, ten
            // give offset 2.
            if (n > 7) m_scrollOffset = n - 8;
            LayOut();
        }
    } else if (EqualsNoCase(message, "inctoolcounter")) {
        // In verify mode the counter messages leave isValid untouched and change nothing.
        if (verifyMode) return;
        // The count includes every child, scroll buttons too: with 8 children and offset 0 the
        // offset becomes 1, and at offset 2 it stops.
        if (count >= m_scrollOffset + 6) ++m_scrollOffset;
        LayOut();
    } else if (EqualsNoCase(message, "dectoolcounter")) {
        if (verifyMode) return;
        if (m_scrollOffset > 0) --m_scrollOffset;
        LayOut();
    } else if (IsToolsBar() && tokens.size() == 2 && EqualsNoCase(tokens[0], "markchosen")) {
        if (verifyMode) { isValid = true; return; }
        MarkChosen(second);
    } else if ((ContainsNoCase(message, "tool") && !ContainsNoCase(message, "removeobj") &&
                !ContainsNoCase(message, "runscript") && !ContainsNoCase(message, "toobj")) ||
               ContainsNoCase(message, "subgame")) {
        // Any message containing "tool" goes up unchanged unless it also contains removeobj,
        // runscript or toobj, so an addchild or addchild? message naming a tool goes up rather
        // than to the branches below.
        NotifyParent(message, verifyMode, isValid);
    } else if (ContainsNoCase(message, "removeallchildren") && IsToolsBar()) {
        if (verifyMode) return;
        // Removes every tool except the hand tool; the medical book goes too.
        RemoveTools(false);
        LayOut();
    } else if (ContainsNoCase(message, "removechildren") && IsToolsBar()) {
        if (verifyMode) return;
        // Keeps both the hand tool and the medical book.
        RemoveTools(true);
        LayOut();
    } else if (ContainsNoCase(message, "addchild?") && IsToolsBar()) {
        bool have = false;
        for (const auto& c : Children().Items())
            if (EqualsNoCase(ToolFreeName(c->ObjectName()), second)) have = true;
        bool ignored = false;
        // Answers go to the parent whatever verifyMode is, and isValid is left untouched; twelve
        // children or more count as too many.
        if (have) NotifyParent("tool_alreadyhavetool", false, ignored);
        else if (count > 11) NotifyParent("tool_toomany", false, ignored);
        else NotifyParent("tool_yes_" + second, false, ignored);
    } else if (ContainsNoCase(message, "addchild")) {
        // Looked up before the verify check, so verify mode can report whether the global object
        // exists.
        GameObjectPtr global = FindGlobalObject(Inner().GetRuntime(), second);
        if (verifyMode) {
            isValid = global != nullptr;
            return;
        }
        if (!global) return;
        // Unlike a random hotspot, a child added this way gets this screen as its parent.
        global->SetParent(this);
        AddChildObject(global);
        LayOut();
    } else {
        ForwardingObject::HandleMessage(message, child, verifyMode, isValid);
    }
}
