// The generic object's message vocabulary. The rows are tested in this order and the first that
// matches decides; words tested with "contains" may stand anywhere in the verb.
#include <algorithm>
#include <cstdint>

#include "effects/SpecialEffects.h"
#include "objects/CanvasTarget.h"
#include "objects/GenericObject.h"
#include "render/Renderer.h"
#include "script/Message.h"
#include "shell/Registries.h"
#include "shell/Runtime.h"
#include "shell/StringProcedures.h"

namespace {

// A substring test without regard to case: verbs tested this way match wherever the word appears.
// For example, any verb containing "cs" that no earlier row took reaches the "cs" row.
bool Has(const std::string& verb, const char* word) { return ContainsNoCase(verb, word); }
bool Is(const std::string& verb, const char* word) { return EqualsNoCase(verb, word); }

// Fields 1 to 3 as colour bytes; false when one is missing or not a number.
bool ColourFields(const Message& m, int rgb[3]) {
    // Each of fields 1 to 3 is rounded and then clamped, so 300 becomes 255 and -4 becomes 0. On
    // failure, the earlier entries of rgb may already be written.
    for (int i = 0; i < 3; ++i) {
        auto v = ParseNumber(m.Field(static_cast<size_t>(i) + 1));
        if (!v) return false;
        rgb[i] = std::clamp(RoundToInt16(*v), 0, 255);
    }
    return true;
}

}  // namespace

// "nothing" does nothing, and an unknown name only warns. The script runs with one variable,
// "action", and with the derived object as its target.
void GenericObject::RunScript(const std::string& name, const std::string& action) {
    if (EqualsNoCase(name, "nothing")) return;
    auto* found = m_scriptStates.Find(name);
    if (!found) {
        Warn("the object \"" + m_objectName + "\" has no script state \"" + name + "\"");
        return;
    }
    std::shared_ptr<ScriptState> script = *found;  // kept while it runs, even if the object is released
    Variables variables{variable{"action", "string", action}};
    script->Execute(variables, Derived());
}

// Most rows only check in verify mode and act otherwise; up() passes the whole message to the
// parent. named() and typed() compare children's names or types with the first argument, without
// regard to case. They collect the matches into a list before any row acts on them.
void GenericObject::HandleMessage(const std::string& message, GameObject* /*child*/, bool verifyMode, bool& isValid) {
    Message m = ParseMessage(message);
    const std::string& verb = m.verb;
    const std::string& f1 = m.argument;
    GameObject& self = Derived();
    auto up = [&] { NotifyParent(message, verifyMode, isValid); };
    auto named = [&] {
        std::vector<GameObjectPtr> out;
        for (const auto& c : m_children.Items())
            if (EqualsNoCase(c->ObjectName(), f1)) out.push_back(c);
        return out;
    };
    auto typed = [&] {
        std::vector<GameObjectPtr> out;
        for (const auto& c : m_children.Items())
            if (EqualsNoCase(c->ObjectType(), f1)) out.push_back(c);
        return out;
    };

    // The message goes up only when no child has the name; then verification also fails.
    if (Has(verb, "showobj")) {
        auto children = named();
        if (!verifyMode)
            for (const auto& c : children) c->SetVisible(true);
        if (children.empty()) {
            if (verifyMode) isValid = false;
            up();
        }
    } else if (Has(verb, "runscript")) {
        if (verifyMode) isValid = ScriptVerifies(f1);
        else RunScript(f1, "nothing");
    } else if (Is(verb, "useraction")) {
        // Valid only when the message has at least two fields.
        if (verifyMode) isValid = m.fields.size() > 1;
        else self.UpdateGameObject(-1, -1, f1);
    } else if (Has(verb, "hidetype") || Has(verb, "turnofftype") || Has(verb, "turnontype")) {
        if (!verifyMode) {
            for (const auto& c : typed()) {
                if (Has(verb, "hidetype")) {
                    c->SetVisible(false);
                } else if (Has(verb, "turnofftype")) {
                    c->SetVisible(false);
                    c->TurnOff();
                } else {
                    c->SetVisible(true);
                    c->TurnOn();
                }
            }
        }
        up();
    } else if (Has(verb, "hideobj")) {
        // Verification fails only when no child has the name; the message goes up in every case.
        auto children = named();
        if (!verifyMode)
            for (const auto& c : children) c->SetVisible(false);
        else if (children.empty())
            isValid = false;
        up();
    } else if (Is(verb, "addglobalobj")) {
        auto global = FindGlobalObject(m_runtime, f1);
        if (verifyMode) isValid = global != nullptr;
        else if (global) self.AddChildObject(global);
    } else if (Has(verb, "showtype")) {
        auto children = typed();
        if (!verifyMode)
            for (const auto& c : children) c->SetVisible(true);
        else if (children.empty())
            isValid = false;
    } else if ((Has(verb, "totype") || Has(verb, "toobj")) && m.rest.empty()) {
        Warn("\"" + message + "\" names no message to pass on");
    } else if (Has(verb, "totype")) {
        auto children = typed();
        for (const auto& c : children)
            if (StillChild(SIZE_MAX, c)) c->HandleMessage(m.rest, &self, verifyMode, isValid);
        if (children.empty()) up();
    } else if (Has(verb, "toobj")) {
        auto children = named();
        for (const auto& c : children)
            if (StillChild(SIZE_MAX, c)) c->HandleMessage(m.rest, &self, verifyMode, isValid);
        // The player's figure is reachable from anywhere; other names are only looked for here.
        if (children.empty() && EqualsNoCase(f1, "doctor"))
            if (auto doctor = FindGlobalObject(m_runtime, "doctor")) doctor->HandleMessage(m.rest, &self, verifyMode, isValid);
    } else if (Is(verb, "toscreen")) {
        up();
    } else if (Is(verb, "runstate")) {
        if (verifyMode) isValid = StateVerifies(f1);
        else RunState(f1);
    } else if (Is(verb, "copytocanvas")) {
        if (verifyMode) {
            isValid = StateVerifies(f1);
        } else if (auto* canvas = dynamic_cast<CanvasTarget*>(m_runtime.globalCanvas.get());
                   canvas && m_pictureDD && !m_currentFrames.empty()) {
            const AnimationFrame& f = m_currentFrames.back();
            // The newest current frame is centred on a 512 square: a width of 100 gives x = (512 -
            // 100) / 2 = 206.
            canvas->CopyToCanvas(*m_pictureDD, Rect{f.textureX, f.textureY, f.width, f.height},
                                 RoundToInt16((512 - m_width) / 2.0), RoundToInt16((512 - m_height) / 2.0));
        }
    } else if (Is(verb, "processstate") || Is(verb, "changestate")) {
        if (verifyMode) isValid = StateVerifies(f1);
        else self.ProcessState(f1);
    } else if (Has(verb, "fillcolor")) {
        int rgb[3];
        if (!ColourFields(m, rgb)) {
            Warn("\"" + message + "\" needs three colour numbers");
        } else if (m_runtime.renderer && m_pictureDD) {
            // Both back ends fill: a colour display (the canvas's current colour) must show the
            // colour the child chose whichever back end draws.
            m_runtime.renderer->FillPicture(*m_pictureDD, m_width, m_height,
                                            static_cast<std::uint32_t>(rgb[0] * 65536 + rgb[1] * 256 + rgb[2]));
        }
    } else if (Has(verb, "cs")) {
        up();
    } else if (Has(verb, "specialeffect")) {
        // Particle effects exist only with the accelerated back end; the content check starts
        // them as a game would (the effects touch nothing else).
        if (m_runtime.useDirect3D)
            StartSpecialEffect(m_effects, f1, EffectArea{float(m_xpos), float(m_ypos), float(m_width), float(m_height)},
                               EffectsContext());
    } else if (Has(verb, "removeobj")) {
        // Children are removed in verify mode too. Validity is set true only when a child matched;
        // otherwise the message goes up and the validity is left unchanged.
        auto children = named();
        for (const auto& c : children) self.RemoveChild(c->ObjectName());
        if (!children.empty()) {
            if (verifyMode) isValid = true;
        } else {
            up();
        }
    } else if (Is(verb, "incrementstate")) {
        // Carried out even while verifying, like the rows after it.
        self.Interpret("change <incrementstate>", false, isValid);
    } else if (Is(verb, "rundoctorstate")) {
        self.Interpret("mtp toobj_doctor_runstate_<currentstate><objectname>", false, isValid);
    } else if (Is(verb, "getcoords")) {
        // Stores this object's position and size in the runtime.
        m_runtime.inventionRect = InventionRect{m_xpos, m_ypos, m_width, m_height};
    } else if (Has(verb, "changebitmapcolor")) {
        int rgb[3];
        if (!ColourFields(m, rgb))
            Warn("\"" + message + "\" needs three colour numbers");
        else if (m_runtime.renderer && m_pictureDD)
            m_runtime.renderer->TintPicture(*m_pictureDD, m_width, m_height,
                                            RGB{static_cast<std::uint8_t>(rgb[0]), static_cast<std::uint8_t>(rgb[1]),
                                                static_cast<std::uint8_t>(rgb[2])});
    } else {
        up();
    }
}
