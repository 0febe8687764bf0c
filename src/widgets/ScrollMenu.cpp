#include "widgets/ScrollMenu.h"

#include "shell/ContentFiles.h"
#include "shell/Diagnostics.h"
#include "shell/Runtime.h"
#include "shell/StringProcedures.h"
#include "widgets/ScrollMenuLayout.h"

namespace {
// The settings line is counted from 1, so it is read from index 4.
constexpr int kSettingsLine = 5;
constexpr int kDefaultItemCount = 3;
}  // namespace

ScrollMenuSettings ParseScrollMenuSettings(const std::string& line, Diagnostics* diag, const std::string& file,
                                           int lineNumber) {
    ScrollMenuSettings s;
    for (const auto& token : SplitNonEmpty(line, " ")) {
        auto parts = SplitNonEmpty(token, "_");
        // "startx_100" splits into "startx" and "100"; a token without "_" leaves the value empty,
        // which a numeric key then reports.
        std::string value = parts.size() > 1 ? parts[1] : std::string();
        auto number = [&](int& field) {
            auto v = ParseNumber(value);
            if (!v) {
                if (diag) diag->Warn(file, lineNumber, "\"" + token + "\" needs a whole number after \"_\"");
                return;
            }
            field = RoundToInt16(*v);
        };
        // Keys are tried in this order and matched by containment, so the first key a token
        // contains decides which field it sets.
        if (ContainsNoCase(token, "startx")) {
            number(s.startX);
        } else if (ContainsNoCase(token, "starty")) {
            number(s.startY);
        } else if (ContainsNoCase(token, "horizontal")) {
            s.horizontal = EqualsNoCase(value, "on");
        } else if (ContainsNoCase(token, "NumItems")) {
            number(s.itemCount);
            if (s.itemCount < 0) {
                if (diag) diag->Warn(file, lineNumber, "\"" + token + "\" shows no items; three are shown");
                // Zero means unset, and TurnOn turns it into three.
                s.itemCount = 0;
            }
        }
        // Any other token ("nothing" on a plain data file) is not a setting.
    }
    return s;
}

void ScrollMenu::LoadObject(const std::string& objType, const std::string& objName, const std::string& dataFileName,
                            int depth, ObjectContainer* Parent, int& width, int& height, const std::string& Children,
                            GameObject* derivedObject, const std::string& preferences,
                            SurfaceHandle DrawingSurfaceNew) {
    ForwardingObject::LoadObject(objType, objName, dataFileName, depth, Parent, width, height, Children, derivedObject,
                                 preferences, DrawingSurfaceNew);
    Runtime& runtime = Inner().GetRuntime();
    // A missing data file has been reported by the inner object already.
    auto in = runtime.files ? runtime.files->OpenIfExists(dataFileName) : nullptr;
    // Without a readable file the settings keep their defaults; a file shorter than five lines
    // parses an empty line, with the same result.
    if (!in) return;
    const auto& lines = in->Lines();
    std::string line = lines.size() >= kSettingsLine ? lines[kSettingsLine - 1] : std::string();
    m_settings = ParseScrollMenuSettings(line, runtime.diag, in->FileName(), kSettingsLine);
}

void ScrollMenu::TurnOn() {
    ForwardingObject::TurnOn();
    // Both NumItems_0 and a missing NumItems end up here as three shown items, kept from then on.
    if (m_settings.itemCount == 0) m_settings.itemCount = kDefaultItemCount;
    LayOut();
}

void ScrollMenu::HandleMessage(const std::string& message, GameObject* child, bool verifyMode, bool& isValid) {
    if (ContainsNoCase(message, "scrollforward")) {
        // In verify mode the message neither moves the strip nor reaches the inner object, and
        // isValid stays as it was.
        if (verifyMode) return;
        int count = static_cast<int>(Children().Size());
        if (ScrollMenuCanMoveForward(count, m_settings.itemCount, m_offset)) ++m_offset;
        // The strip is laid out again even when the offset could not move.
        LayOut();
        return;
    }
    if (ContainsNoCase(message, "scrollbackward")) {
        if (verifyMode) return;
        if (m_offset > 0) --m_offset;
        LayOut();
        return;
    }
    ForwardingObject::HandleMessage(message, child, verifyMode, isValid);
}

void ScrollMenu::LayOut() {
    // Before the first turn-on the count may still be 0; the strip is laid out again then.
    int itemCount = m_settings.itemCount == 0 ? kDefaultItemCount : m_settings.itemCount;
    // slots[i] from the layout belongs to children[i], so both are walked in the same child order.
    auto children = Children().Items();
    std::vector<bool> isTool;
    isTool.reserve(children.size());
    for (const auto& c : children) isTool.push_back(EqualsNoCase(c->ObjectType(), "tool"));
    // Worked example: horizontal, startx_100, NumItems_4, offset 0, children back arrow, tools,
    // forward arrow. The back arrow goes to x 100, the first four tools to 196, 281, 366 and 451,
    // and the forward arrow to 100 + 340 + 25 + 85 = 550. Every child gets y from startY.
    int start = m_settings.horizontal ? m_settings.startX : m_settings.startY;
    auto slots = LayOutScrollMenu(isTool, start, itemCount, m_offset);
    for (size_t i = 0; i < children.size(); ++i) {
        GameObject& c = *children[i];
        c.SetVisible(slots[i].visible);
        // A hidden child keeps whatever position it had before.
        if (!slots[i].visible) continue;
        if (m_settings.horizontal) {
            c.Setxpos(slots[i].along);
            c.Setypos(m_settings.startY);
        } else {
            c.Setxpos(m_settings.startX);
            c.Setypos(slots[i].along);
        }
    }
}
