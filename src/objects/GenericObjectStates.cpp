// States, animations and the end of a state.
#include <cctype>

#include "objects/GenericObject.h"
#include "objects/PatientRules.h"
#include "objects/SoundState.h"
#include "shell/Runtime.h"
#include "shell/StringProcedures.h"

// Drives an object's state machine: ProcessState looks a state up, makes it current and, while the
// object is on, switches its sound and starts its animation. StartAnimation either sets a
// one-frame animation's frames at once or arms a runtime timer whose callback, AnimationTimerProc,
// steps UpdateAnimationState until the loop is done or the state's sound stops. The end of a state
// goes through StateDone, which pops a name that RunState pushed onto m_returnStates and processes
// it. m_prevSoundState, m_currSoundState, m_currAnimationState and m_timerId are shared by these
// methods and by TurnOff.
void GenericObject::AddAnimationState(std::shared_ptr<AnimationState> a, const std::string& k) {
    m_animationStates.Add(k, std::move(a));
}

// An unknown state changes nothing; the warning is given only when the object has some states and
// a diagnostics stream exists.
std::string GenericObject::ProcessState(const std::string& state) {
    const ObjState* found = m_objStates.Find(state);
    if (!found) {
        if (!m_objStates.Empty() && m_runtime.diag)
            m_runtime.diag->WarnOnce(m_statesFileName, 0,
                                     "the object \"" + m_objectName + "\" has no state \"" + state + "\"");
        return "nothing";
    }
    ObjState next = *found;  // nested calls below may change the current state again
    // The old state's sound name is kept before m_currObjState is replaced, so that SwitchSound
    // can stop what the old state started.
    if (m_currObjState) m_prevSoundState = m_currObjState->SoundState();
    m_currObjState = next;
    if (m_objectOn) {
        SwitchSound(next.SoundState());
        StartAnimation(next.AnimationState());
    } else if (EqualsNoCase(m_objectName, "doctor") && !ContainsNoCase(next.SoundState(), "subgame")) {
        SwitchSound(next.SoundState());
    }
    return "nothing";
}

// Order matters: "unchanged" leaves the old sound playing, while "nothing" still stops it first.
// m_currSoundState changes only once a found sound state has been played.
void GenericObject::SwitchSound(const std::string& name) {
    if (EqualsNoCase(name, "unchanged")) return;
    if (!EqualsNoCase(m_prevSoundState, "nothing"))
        if (auto previous = QuerySoundState(m_prevSoundState)) previous->StopSound();
    if (EqualsNoCase(name, "nothing")) return;
    auto sound = QuerySoundState(name);
    if (!sound) {
        Warn("the object \"" + m_objectName + "\" has no sound state \"" + name + "\"");
        return;
    }
    sound->PlaySound();
    m_currSoundState = name;
}

void GenericObject::StartAnimation(const std::string& name) {
    if (EqualsNoCase(name, "unchanged")) return;
    if (EqualsNoCase(name, "nothing")) {
        StopAnimationTimer();
        return;
    }
    // The animation already running is not restarted, so its timer and frame position carry on.
    if (EqualsNoCase(name, m_currAnimationState)) return;
    StopAnimationTimer();
    if (EqualsNoCase(name, "terminate") || m_noPicture) return;
    auto animation = QueryAnimationState(name);
    if (!animation) {
        Warn("the object \"" + m_objectName + "\" has no animation \"" + name + "\"");
        return;
    }
    m_currAnimationState = name;
    animation->Reset();
    if (ContainsNoCase(animation->m_strDirective, "randomeffect")) {
        bool ignored = false;
        HandleMessage("specialeffect_randomeffect", nullptr, false, ignored);
    }
    // A one-frame or empty animation needs no timer; UpdateAnimationState below may end the state
    // at once.
    if (animation->GetNumFrames() < 2) {
        m_timerId = 0;
        SetCurrentFrames(*animation);
    } else if (m_runtime.timers) {
        Runtime* runtime = &m_runtime;
        // The id sits in a shared cell because the lambda is built before SetTimer returns it; the
        // callback reads the value stored afterwards.
        auto id = std::make_shared<TimerId>(0);
        *id = m_runtime.timers->SetTimer(animation->Interval(), [runtime, id] { AnimationTimerProc(*runtime, *id); });
        m_timerId = *id;
        // AnimationTimerProc finds the object through this map by timer id, so StopAnimationTimer
        // erases the entry whenever the timer is killed.
        m_runtime.animatedObjects[m_timerId] = &Derived();
    }
    UpdateAnimationState();
}

void GenericObject::StopAnimationTimer() {
    if (m_timerId == 0) return;
    if (m_runtime.timers) m_runtime.timers->KillTimer(m_timerId);
    m_runtime.animatedObjects.erase(m_timerId);
    m_timerId = 0;
}

// Names with no matching frame are skipped, so m_currentFrames can be shorter than the list, or
// empty.
void GenericObject::SetCurrentFrames(const AnimationState& a) {
    m_currentFrames.clear();
    for (const auto& name : a.GetCurrAnimationPos())
        if (const AnimationFrame* f = m_frames.Find(name)) m_currentFrames.push_back(*f);
}

void GenericObject::UpdateAnimationState() {
    auto animation = QueryAnimationState(m_currAnimationState);
    if (!animation) return;
    SetCurrentFrames(*animation);
    if (!m_currentFrames.empty()) {
        const AnimationFrame& f = m_currentFrames.front();
        m_currentTextureX = f.textureX;
        m_currentTextureY = f.textureY;
        Setxpos(PlaceCoordinate(m_xpos, f.ScreenX));
        Setypos(PlaceCoordinate(m_ypos, f.ScreenY));
        // Only when both set sizes are 0 does the frame's own size apply; FrameSetWidth 64 with
        // FrameSetHeight 48 gives 64 by 48.
        bool noSetSize = f.FrameSetWidth == 0 && f.FrameSetHeight == 0;
        Setwidth(noSetSize ? f.width : f.FrameSetWidth);
        Setheight(noSetSize ? f.height : f.FrameSetHeight);
    }
    animation->UpdateAnimationPos();
    // The position advances after the frames are shown; the state then ends when the loop is done
    // or, while a sound state is current, when that sound is missing or no longer playing.
    bool over = animation->IsLoopDone();
    if (!over && !m_currSoundState.empty()) {
        auto sound = QuerySoundState(m_currSoundState);
        over = !sound || !sound->IsPlaying();
    }
    if (over) {
        StopAnimationTimer();
        StateDone();
    }
}

void GenericObject::StateDone() {
    if (m_returnStates.empty()) return;
    std::string back = m_returnStates.back();
    m_returnStates.pop_back();
    // For a patient in an "-owww" state, ReturnFromOwwwState handles the return instead of
    // ProcessState.
    if (EqualsNoCase(m_objectType, "patient") && ContainsNoCase(CurrentState(), "-owww")) {
        ReturnFromOwwwState(*this, back);
        return;
    }
    Derived().ProcessState(back);
}

void GenericObject::RunState(const std::string& name) {
    // Rerunning the current state is ignored except for the doctor. Only a run on an empty stack
    // records a return state, so nested runs all go back to the state before the first run.
    if (EqualsNoCase(name, CurrentState()) && !EqualsNoCase(m_objectName, "doctor")) return;
    if (m_returnStates.empty()) m_returnStates.push_back(CurrentState());
    Derived().ProcessState(name);
}

// "default" gives "better1", "better3" gives "better4", and a name without "better" comes back
// unchanged.
std::string GenericObject::IncrementStateName() {
    std::string current = CurrentState();
    if (EqualsNoCase(current, "default")) return "better1";
    if (!ContainsNoCase(current, "better")) return current;
    std::string rest = SF_remove(current, "better");
    // The number is read from the front of the rest, as far as it goes.
    size_t digits = 0;
    while (digits < rest.size() && std::isdigit(static_cast<unsigned char>(rest[digits]))) ++digits;
    long number = 0;
    if (digits == 0)
        Warn("the state \"" + current + "\" has no number after \"better\"; it counts as 0");
    else
        number = std::stol(rest.substr(0, std::min<size_t>(digits, 9)));
    return "better" + std::to_string(number + 1);
}

std::string GenericObject::RootStateName() const {
    // "-highlight" is removed before "highlight" so no lone dash is left behind.
    return SF_remove(SF_remove(CurrentState(), "-highlight"), "highlight");
}
