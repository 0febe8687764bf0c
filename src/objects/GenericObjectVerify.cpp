// The content check: every state, sound, animation, frame and script statement an object names
// must exist. Findings go to the diagnostics stream; nothing changes.
#include "objects/GenericObject.h"
#include "objects/SoundState.h"
#include "render/Renderer.h"
#include "shell/ContentFiles.h"
#include "shell/Registries.h"
#include "shell/Runtime.h"
#include "shell/StringProcedures.h"

namespace {
bool Special(const std::string& name, std::initializer_list<const char*> words) {
    for (const char* w : words)
        if (EqualsNoCase(name, w)) return true;
    return false;
}
}  // namespace

bool GenericObject::StateVerifies(const std::string& state) const {
    const ObjState* s = m_objStates.Find(state);
    if (!s) return false;
    if (!Special(s->SoundState(), {"nothing", "unchanged"})) {
        auto sound = QuerySoundState(s->SoundState());
        if (!sound || !m_runtime.files || !m_runtime.files->ContentFileExists(sound->Sound())) return false;
    }
    if (!Special(s->AnimationState(), {"nothing", "unchanged", "terminate"})) {
        auto animation = QueryAnimationState(s->AnimationState());
        if (!animation) return false;
        std::vector<std::string> names;
        animation->EnumerateAllFrames(names);
        for (const auto& n : names) {
            const AnimationFrame* f = m_frames.Find(n);
            if (!f) return false;
            if (f->ScreenX >= kScreenWidth || f->ScreenY >= kScreenHeight) return false;
        }
    }
    return true;
}

// Each statement is checked in the state it will run in: a "change" that can be carried out
// makes its state current for the statements after it in the same branch, and every branch of an
// "if" starts from the state the "if" was reached in. The object's state is put back afterwards,
// also after verbs that act even while verifying ("incrementstate").
bool GenericObject::ScriptVerifies(const std::string& name) {
    if (EqualsNoCase(name, "nothing")) return true;
    auto* found = m_scriptStates.Find(name);
    if (!found) return false;
    std::shared_ptr<ScriptState> script = *found;
    std::vector<std::string> lines;
    script->PrintScript(lines);
    const std::optional<ObjState> before = m_currObjState;
    std::vector<std::optional<ObjState>> branchStarts;  // the state each open "if" was reached in
    bool all = true;
    for (const auto& line : lines) {
        auto words = SplitNonEmpty(line, " ");
        if (words.empty()) continue;
        if (EqualsNoCase(words[0], "begin") || EqualsNoCase(words[0], "end")) continue;
        if (EqualsNoCase(line.substr(0, 3), "if ")) {
            branchStarts.push_back(m_currObjState);
            continue;
        }
        if (EqualsNoCase(words[0], "endif") || ContainsNoCase(words[0], "else")) {
            if (!branchStarts.empty()) {
                m_currObjState = branchStarts.back();
                if (EqualsNoCase(words[0], "endif")) branchStarts.pop_back();
            }
            continue;
        }
        std::string target = words.size() >= 2 ? words[1] : std::string();
        ReplaceTokens(target);
        bool valid = true;
        Derived().Interpret(line, true, valid);
        all = all && valid;
        if (valid && EqualsNoCase(words[0], "change"))
            if (const ObjState* next = m_objStates.Find(target)) m_currObjState = *next;
    }
    m_currObjState = before;
    return all;
}

void GenericObject::Verify() {
    Diagnostics* diag = m_runtime.diag;
    auto report = [&](int line, const std::string& what) {
        if (diag) diag->Warn(m_statesFileName.empty() ? m_dataFileName : m_statesFileName, line, what);
    };
    for (const auto& entry : m_objStates) {
        const ObjState& s = entry.item;
        if (!StateVerifies(s.Name()))
            report(s.sourceLine, "the state \"" + s.Name() + "\" of \"" + m_objectName +
                                     "\" names a sound, animation or frame that is missing or off the screen");
        // The script runs only while its state is current, so its tokens name that state.
        const std::optional<ObjState> current = m_currObjState;
        m_currObjState = s;
        bool scriptVerifies = ScriptVerifies(s.ScriptState());
        m_currObjState = current;
        if (!scriptVerifies)
            report(s.sourceLine, "the script \"" + s.ScriptState() + "\" of the state \"" + s.Name() + "\" of \"" +
                                     m_objectName + "\" has a statement that cannot be carried out");
    }
    if (EqualsNoCase(m_objectType, "patient") && !EqualsNoCase(m_objectName, "doctor")) {
        for (const auto& entry : m_objStates) {
            const ObjState& s = entry.item;
            if (!(ContainsNoCase(s.Name(), "default") || ContainsNoCase(s.Name(), "better")) ||
                ContainsNoCase(s.Name(), "owww"))
                continue;
            const ObjState* owww = m_objStates.Find(s.Name() + "-owww");
            auto animation = owww ? QueryAnimationState(owww->AnimationState()) : nullptr;
            if (!owww || (animation && animation->GetLoopState()) || !EqualsNoCase(owww->ScriptState(), "nothing"))
                report(s.sourceLine, "the patient state \"" + s.Name() +
                                         "\" needs a state \"" + s.Name() +
                                         "-owww\" whose animation does not loop and whose script is \"nothing\"");
        }
    }
    if (EqualsNoCase(m_objectName, "doctor") && m_runtime.registries) {
        for (const auto& entry : m_runtime.registries->globalObjects) {
            const GameObjectPtr& obj = entry.item;
            if (!EqualsNoCase(obj->ObjectType(), "tool")) continue;
            std::string state = "info" + ToolFreeName(obj->ObjectName());
            if (!m_objStates.Contains(state))
                report(0, "the doctor has no state \"" + state + "\" for the tool \"" + obj->ObjectName() + "\"");
        }
    }
    for (const auto& child : m_children.Items()) child->Verify();
}
