// The object tree: properties, children, turning on and off, release, mouse dispatch, routing
// to parent and children, and mementos.
#include "objects/BitmapObject.h"
#include "objects/GameObjectMemento.h"
#include "objects/GenericObject.h"
#include "objects/SoundState.h"
#include "platform/audio/DShowObj.h"
#include "shell/ContentFiles.h"
#include "shell/Registries.h"
#include "shell/Runtime.h"
#include "shell/StringProcedures.h"

// Manages an object's place in its tree: children are kept by name, turned on and off with it,
// released, and walked for mouse events, messages and mementos. TurnOn processes the current
// state, then links and turns on each child; TurnOff stops the timer and sound, goes back to the
// first recorded return state and turns the children off. UpdateGameObject turns a mouse position
// into an event for the current state's script and hands the point on relative to this object.
// Mementos hold the return state, position, name and visibility, nested through the children.
void GenericObject::SetPuzzlePieceInfo(const PuzzlePieceMemento& val) {
    if (!m_puzzlePieceInfo) m_puzzlePieceInfo = std::make_unique<PuzzlePieceMemento>();
    std::string keptType = m_puzzlePieceInfo->m_strType;  // the piece's kind is not copied
    *m_puzzlePieceInfo = val;
    m_puzzlePieceInfo->m_strType = keptType;
}

// Positions and sizes are stored through RoundToInt16, whatever range the int argument has.
void GenericObject::Setxpos(int xval) { m_xpos = RoundToInt16(xval); }
void GenericObject::Setypos(int yval) { m_ypos = RoundToInt16(yval); }
void GenericObject::Setheight(int heightVal) { m_height = RoundToInt16(heightVal); }
void GenericObject::Setwidth(int WidthValue) { m_width = RoundToInt16(WidthValue); }

std::shared_ptr<SoundState> GenericObject::QuerySoundState(const std::string& state) const {
    auto* found = m_soundStates.Find(state);
    return found ? *found : nullptr;
}

std::shared_ptr<AnimationState> GenericObject::QueryAnimationState(const std::string& state) const {
    auto* found = m_animationStates.Find(state);
    return found ? *found : nullptr;
}

std::shared_ptr<BitmapObject> GenericObject::GetFrameAsObject(const std::string& framename) {
    const AnimationFrame* f = m_frames.Find(framename);
    // No frame of that name or no picture gives none; otherwise the bitmap uses m_pictureDD cut to
    // the frame's texture rectangle.
    if (!f || !m_pictureDD) return nullptr;
    return std::make_shared<BitmapObject>(m_pictureDD, m_runtime.renderer,
                                          Rect{f->textureX, f->textureY, f->width, f->height});
}

void GenericObject::AddChildObject(GameObjectPtr newObject) {
    // A null object or a name already present is ignored, so the first child of a name stays.
    if (!newObject || m_children.Contains(newObject->ObjectName())) return;
    m_children.Add(newObject->ObjectName(), newObject);
    if (m_objectOn) newObject->TurnOn();
}

void GenericObject::RemoveChild(const std::string& Name) {
    GameObjectPtr* found = m_children.Find(Name);
    if (!found) return;
    GameObjectPtr child = *found;  // keeps it alive while it turns off
    child->TurnOff();
    m_children.Remove(Name);
}

void GenericObject::TurnOn() {
    m_objectOn = true;
    // m_objectOn is set first so that ProcessState really starts the state's sound and animation.
    ProcessState(CurrentState());
    for (const auto& child : m_children.Items()) {
        child->SetParent(&Derived());
        child->TurnOn();
    }
    m_effects.SetActive(false);
}

void GenericObject::TurnOff() {
    m_objectOn = false;
    StopAnimationTimer();
    if (!m_currSoundState.empty())
        if (auto sound = QuerySoundState(m_currSoundState)) sound->StopSound();
    // Clearing the name makes the next StartAnimation of the same animation start afresh instead
    // of being skipped as already running.
    m_currAnimationState.clear();
    if (!m_returnStates.empty()) {
        // The front entry is the state from before the first RunState; the stack is cleared before
        // ProcessState so the object ends there with nothing left to return to.
        std::string back = m_returnStates.front();
        m_returnStates.clear();
        ProcessState(back);
    }
    for (const auto& child : m_children.Items()) child->TurnOff();
}

void GenericObject::Release(bool finalRelease) {
    // A non-final release keeps objects also registered as global, so they outlive the screen;
    // children always get a non-final release.
    if (!finalRelease && GlobalObjectExists(m_runtime, m_objectName)) return;
    StopAnimationTimer();
    for (const auto& child : m_children.Items()) child->Release(false);
    m_pictureHandle = 0;
    m_objStates.Clear();
    m_currObjState.reset();
    m_animationStates.Clear();
    m_frames.Clear();
    m_frameRegions.Clear();
    m_soundStates.Clear();
    m_scriptStates.Clear();
    m_children.Clear();
    m_parent.Set(nullptr);
    m_currentFrames.clear();
    m_returnStates.clear();
    m_ptrDShowObj.reset();
    m_pictureDD.reset();
    m_directDrawingSurface.reset();
    m_effects.Clear();  // their particles go with the object
}

void GenericObject::UpdateGameObject(int X, int Y, const std::string& action) {
    std::string event;
    // -1,-1 means no position, giving the bare action for a visible object. Otherwise a hit adds
    // what FindRegion returns (action "click" and region "lid" give "clicklid"); a miss gives
    // "not" plus the action.
    if (X == -1 && Y == -1 && m_visible)
        event = action;
    else if (m_visible && AreWeOnTheObject(X, Y))
        event = action + FindRegion(X, Y);
    else
        event = "not" + action;
    m_currActionState = event;
    if (m_currObjState) RunScript(m_currObjState->ScriptState(), event);
    // A script may change the children (or this object's place): walk a copy, and skip a child
    // that an earlier one removed.
    int x = m_xpos, y = m_ypos;
    auto children = m_children.Items();
    for (size_t i = 0; i < children.size(); ++i) {
        const GameObjectPtr& child = children[i];
        if (!StillChild(i, child) || !child->Visible()) continue;
        child->UpdateGameObject(X - x, Y - y, action);
    }
}

bool GenericObject::StillChild(size_t index, const GameObjectPtr& child) const {
    // Otherwise the child counts only if its name still maps to the same pointer, so a removed or
    // replaced child is skipped.
    if (index < m_children.Size() && m_children.At(index) == child) return true;  // nothing moved
    const GameObjectPtr* found = m_children.Find(child->ObjectName());
    return found && *found == child;
}

std::string GenericObject::PeekCurrentState(int X, int Y, const std::string& action) {
    // Builds the event a hit would give without running a script; a miss gives "nothing", not the
    // "not" form.
    if (AreWeOnTheObject(X, Y)) return action + FindRegion(X, Y);
    return "nothing";
}

void GenericObject::NotifyChild(const std::string& message, const std::string& className) {
    for (const auto& child : m_children.Items()) {
        // Only children whose type matches className, ignoring case, get the message, with
        // verification off.
        if (!EqualsNoCase(child->ObjectType(), className)) continue;
        bool ignored = false;
        child->HandleMessage(message, &Derived(), false, ignored);
    }
}

void GenericObject::NotifyParent(const std::string& message, bool verifyMode, bool& isValid) {
    // Without a live container the message is dropped and isValid keeps the caller's value.
    if (ObjectContainer* parent = m_parent.Get()) parent->HandleMessage(message, &Derived(), verifyMode, isValid);
}

std::string GenericObject::GetObjHeader(TextStream& savedFile) {
    savedFile.ReadLine();  // the "begin" line
    return savedFile.ReadLine();
}

void GenericObject::CreateMemento(GameObjectMemento& memento) {
    // While a run is pending, the saved state is the one it returns to, so a reload does not
    // resume a passing state.
    memento.m_strCurrentState = m_returnStates.empty() ? CurrentState() : m_returnStates.front();
    memento.m_nCurrentX = m_xpos;
    memento.m_nCurrentY = m_ypos;
    memento.m_strObjectName = m_objectName;
    memento.m_bIsVisible = m_visible;
    for (const auto& child : m_children.Items()) {
        GameObjectMemento m;
        child->CreateMemento(m);
        memento.AddChild(std::move(m));
    }
}

void GenericObject::LoadMemento(const GameObjectMemento& memento) {
    Derived().ProcessState(memento.m_strCurrentState);
    m_objectName = memento.m_strObjectName;
    Setxpos(memento.m_nCurrentX);
    Setypos(memento.m_nCurrentY);
    m_visible = memento.m_bIsVisible;
    // Every child with the memento's name loads it; a memento matching no child may bring in a
    // global object of that name as a new child.
    for (const auto& childMemento : memento.m_ptrMementoChildren) {
        bool applied = false;
        for (const auto& child : m_children.Items()) {
            if (!EqualsNoCase(child->ObjectName(), childMemento.m_strObjectName)) continue;
            child->LoadMemento(childMemento);
            applied = true;
        }
        if (applied) continue;
        // A global object added during play (a tool on the tools bar) comes back with its memento.
        if (auto global = FindGlobalObject(m_runtime, childMemento.m_strObjectName)) {
            global->LoadMemento(childMemento);
            m_children.Add(global->ObjectName(), global);
        }
    }
}

void AnimationTimerProc(Runtime& runtime, std::uint32_t id) {
    // Ticks while the runtime is inactive, and ticks whose id is no longer registered (a timer
    // StopAnimationTimer killed), do nothing.
    if (!runtime.active) return;
    auto it = runtime.animatedObjects.find(id);
    if (it == runtime.animatedObjects.end()) return;
    // The step may end the state and send messages that remove the object from its screen.
    auto keep = it->second->weak_from_this().lock();
    it->second->UpdateAnimationState();
}
