#pragma once
// The generic game object: loading from its content files, the tree, states and animations,
// hit tests and regions, sounds, messages, statements, drawing and mementos. Object types wrap
// one (ForwardingObject) and are its derived object: operations the object performs on itself
// on behalf of messages and scripts go through the derived object so that overrides apply.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "objects/AnimationFrame.h"
#include "objects/AnimationState.h"
#include "effects/EffectList.h"
#include "objects/GameObject.h"
#include "objects/ObjState.h"
#include "objects/PuzzlePieceMemento.h"
#include "objects/Region.h"

struct Runtime;

class GenericObject final : public GameObject {
public:
    explicit GenericObject(Runtime& runtime);
    ~GenericObject() override;

    // --- the GameObject interface, in slot order ---
    const PuzzlePieceMemento* PuzzlePieceInfo() const override { return m_puzzlePieceInfo.get(); }
    void SetPuzzlePieceInfo(const PuzzlePieceMemento& val) override;
    DShowObj* GetDShowObj() override { return m_ptrDShowObj.get(); }
    ChildCollection& Children() override { return m_children; }
    void SetChildren(const ChildCollection& objs) override { m_children = objs; }
    std::shared_ptr<Picture> DirectDrawingSurface() const override { return m_directDrawingSurface; }
    std::string CurrentState() const override { return m_currObjState ? m_currObjState->Name() : std::string(); }
    ObjectContainer* Parent() const override { return m_parent.Get(); }
    void SetParent(ObjectContainer* obj) override { m_parent.Set(obj); }
    int CurrentTextureYCoord() const override { return m_currentTextureY; }
    void SetCurrentTextureYCoord(int value) override { m_currentTextureY = value; }
    int CurrentTextureXCoord() const override { return m_currentTextureX; }
    void SetCurrentTextureXCoord(int value) override { m_currentTextureX = value; }
    std::uint32_t TimerID() const override { return m_timerId; }
    void SetTimerID(std::uint32_t value) override { m_timerId = value; }
    SurfaceHandle DrawingSurface() const override { return m_drawingSurface; }
    void AddAnimationState(std::shared_ptr<AnimationState> a, const std::string& k) override;
    void SetDrawingSurface(SurfaceHandle value) override { m_drawingSurface = value; }
    std::shared_ptr<Picture> picture() const override { return nullptr; }
    SurfaceHandle PictureHandle() const override { return m_pictureHandle; }
    void SetPictureHandle(SurfaceHandle value) override { m_pictureHandle = value; }
    const std::string& PictureName() const override { return m_pictureName; }
    void SetPictureName(const std::string& value) override { m_pictureName = value; }
    const std::string& ObjectName() const override { return m_objectName; }
    void SetObjectName(const std::string& value) override { m_objectName = value; }
    const std::string& ObjectType() const override { return m_objectType; }
    void SetObjectType(const std::string& value) override { m_objectType = value; }
    bool Visible() const override { return m_visible; }
    void SetVisible(bool value) override { m_visible = value; }
    bool ObjectOn() const override { return m_objectOn; }
    void SetObjectOn(bool value) override { m_objectOn = value; }
    int xpos() const override { return m_xpos; }
    void Setxpos(int xval) override;
    int ypos() const override { return m_ypos; }
    void Setypos(int yval) override;
    int height() const override { return m_height; }
    void Setheight(int heightVal) override;
    int width() const override { return m_width; }
    void Setwidth(int WidthValue) override;
    bool AreWeOnTheObject(int X, int Y) override;
    // Whether the object has a picture to be hit on (without a display: whether it names one).
    bool HasPicture() const;
    std::string ProcessState(const std::string& state) override;
    const ObjState* QueryObjState(const std::string& state) const override { return m_objStates.Find(state); }
    std::shared_ptr<SoundState> QuerySoundState(const std::string& state) const override;
    std::shared_ptr<AnimationState> QueryAnimationState(const std::string& state) const override;
    const AnimationFrame* QueryFrameState(const std::string& state) const override { return m_frames.Find(state); }
    std::string PeekCurrentState(int X, int Y, const std::string& action) override;
    void UpdateGameObject(int X, int Y, const std::string& action) override;
    void LoadObject(const std::string& objType, const std::string& objName, const std::string& dataFileName, int depth,
                    ObjectContainer* Parent, int& width, int& height, const std::string& Children,
                    GameObject* derivedObject, const std::string& preferences,
                    SurfaceHandle DrawingSurfaceNew) override;
    void Refresh(int offsetX, int offsetY) override;
    void RefreshDirectXDD(int offsetX, int offsetY) override;
    void RefreshDirectX(int offsetX, int offsetY) override;
    void TurnOn() override;
    void TurnOff() override;
    std::shared_ptr<BitmapObject> GetFrameAsObject(const std::string& framename) override;
    void AddChildObject(GameObjectPtr newObject) override;
    void UpdateAnimationState() override;
    void NotifyChild(const std::string& message, const std::string& className) override;
    void NotifyParent(const std::string& message, bool verifyMode, bool& isValid) override;
    void HandleMessage(const std::string& message, GameObject* child, bool verifyMode, bool& isValid) override;
    void Interpret(const std::string& statement, bool verifyMode, bool& isValid) override;
    std::string LoadCurrentDirectory(const std::string& fileName) const override;
    void Release(bool finalRelease) override;
    void RemoveChild(const std::string& Name) override;
    void LoadChildrenObjects(const std::string& fileName, SurfaceHandle surface) override;
    std::string GetObjHeader(TextStream& savedFile) override;
    void CreateMemento(GameObjectMemento& memento) override;
    void LoadMemento(const GameObjectMemento& memento) override;
    void Verify() override;

    // --- generic behaviour that is not part of the interface ---
    Runtime& GetRuntime() const { return m_runtime; }
    // The object type instance that owns this object (this object when it stands alone).
    GameObject& Derived() { return m_derived ? *m_derived : *this; }

    // Sound of a state change: stop the previous state's sound, play the new one.
    void SwitchSound(const std::string& name);
    void StartAnimation(const std::string& name);
    void StopAnimationTimer();
    // The current state's animation (or its sound) has ended.
    void StateDone();
    // Plays the state once, then returns to the state it came from.
    void RunState(const std::string& name);
    // Runs the object's script state of that name with the variable "action".
    void RunScript(const std::string& name, const std::string& action);
    std::string IncrementStateName();
    std::string RootStateName() const;
    std::string RootObjectName() const;
    // The region under the point (parent coordinates); also remembered as the current region.
    std::string FindRegion(int X, int Y);
    // Makes the child a children-file line names (a header file or "GlobalObject_" + name),
    // applies the line's preferences and adds it; none (reported at file and line) when the line
    // names nothing that can be made.
    GameObjectPtr LoadChildLine(const std::string& line, SurfaceHandle surface, const std::string& file,
                                int lineNumber);
    // Applies a preferences line (or a children-file line) to target.
    void ApplyPreferences(const std::string& line, GameObject& target, const std::string& file, int lineNumber);

    // Whether a message or statement naming this state or script could be carried out.
    bool StateVerifies(const std::string& state) const;
    bool ScriptVerifies(const std::string& script);

    const std::string& ObjectDirectory() const { return m_objectDirectory; }
    const std::string& Depth() const { return m_depth; }
    void SetDepth(const std::string& depth) { m_depth = depth; }
    bool NoPicture() const { return m_noPicture; }
    // The picture frames are cut from (none without a renderer or when it could not be read).
    const std::shared_ptr<Picture>& PictureDD() const { return m_pictureDD; }
    const std::vector<AnimationFrame>& CurrentFrames() const { return m_currentFrames; }
    const std::string& CurrentAnimationState() const { return m_currAnimationState; }
    const std::vector<std::string>& ReturnStates() const { return m_returnStates; }
    const std::string& CurrentRegion() const { return m_currentRegion; }
    const std::string& CurrActionState() const { return m_currActionState; }
    const std::string& CurrSoundState() const { return m_currSoundState; }
    const std::string& PrevSoundState() const { return m_prevSoundState; }
    int OriginalWidth() const { return m_originalWidth; }
    int OriginalHeight() const { return m_originalHeight; }
    const KeyedCollection<ObjState>& ObjStates() const { return m_objStates; }
    const KeyedCollection<AnimationFrame>& Frames() const { return m_frames; }
    const KeyedCollection<std::shared_ptr<SoundState>>& SoundStates() const { return m_soundStates; }
    const KeyedCollection<std::shared_ptr<ScriptState>>& ScriptStates() const { return m_scriptStates; }
    bool EffectsActive() const { return m_effects.Active(); }
    // The particle effects started on this object ("specialeffect").
    const EffectList& Effects() const { return m_effects; }
    // What effects started on this object (or kept by its object type) draw with and time
    // themselves by.
    EffectContext EffectsContext() const;

private:
    // Loading, one content file each.
    void ReadDataFile(const std::string& dataFileName);
    void ReadStates(const std::string& contentPath);
    void ReadAnimationFile(const std::string& contentPath);
    void LoadOwnPicture();
    void ReadFrames(const std::string& contentPath);
    void ReadSoundStates(const std::string& contentPath);
    void ReadScriptList(const std::string& contentPath);
    void CheckNames();
    std::string FullName(const std::string& contentPath) const;

    void SetCurrentFrames(const AnimationState& a);
    // Whether a child taken from a copy of the children (at index) is still one of them.
    bool StillChild(size_t index, const GameObjectPtr& child) const;
    bool PixelIsOpaque(int px, int py);
    void DrawFrames(int offsetX, int offsetY, bool stretchVirtual);
    void ReplaceTokens(std::string& word);
    void Warn(const std::string& message) const;

    Runtime& m_runtime;
    GameObject* m_derived = nullptr;

    std::string m_objectName;
    std::string m_objectType;
    ContainerLink m_parent;
    ChildCollection m_children;
    int m_xpos = 0, m_ypos = 0, m_width = 0, m_height = 0;
    bool m_visible = true;
    bool m_objectOn = false;
    std::string m_depth;
    std::string m_objectDirectory;
    std::string m_dataFileName;
    std::string m_statesFileName;
    std::string m_pictureName;
    SurfaceHandle m_pictureHandle = 0;
    SurfaceHandle m_drawingSurface = 0;
    std::shared_ptr<Picture> m_pictureDD;
    std::shared_ptr<Picture> m_directDrawingSurface;
    int m_pictureWidth = 0, m_pictureHeight = 0;
    bool m_noPicture = false;

    KeyedCollection<ObjState> m_objStates;
    std::optional<ObjState> m_currObjState;
    KeyedCollection<std::shared_ptr<AnimationState>> m_animationStates;
    std::string m_currAnimationState;
    KeyedCollection<AnimationFrame> m_frames;
    KeyedCollection<std::vector<Region>> m_frameRegions;
    std::vector<AnimationFrame> m_currentFrames;
    int m_currentTextureX = 0, m_currentTextureY = 0;
    std::uint32_t m_timerId = 0;
    std::vector<std::string> m_returnStates;  // at most one name

    KeyedCollection<std::shared_ptr<SoundState>> m_soundStates;
    std::unique_ptr<DShowObj> m_ptrDShowObj;
    std::string m_prevSoundState = "nothing";
    std::string m_currSoundState;
    KeyedCollection<std::shared_ptr<ScriptState>> m_scriptStates;

    std::string m_currentRegion;
    std::string m_currActionState;
    EffectList m_effects;  // m_cEffects with its flag m_bEffectsActive
    std::unique_ptr<PuzzlePieceMemento> m_puzzlePieceInfo;
    int m_originalWidth = 0, m_originalHeight = 0;
};

// The animation timer callback: while the program is active, the object whose timer this is
// takes one animation step.
void AnimationTimerProc(Runtime& runtime, std::uint32_t id);
