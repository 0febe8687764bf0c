/*
 * Builds its own GenericObject at construction and owns it alone. Each override here only calls
 * the same operation on that inner object with the same arguments, so a wrapper acts like a plain
 * GenericObject except where a subclass overrides further. Two calls are changed on the way:
 * LoadObject hands over this wrapper as the derived object when the caller gave none, and Release
 * always passes false for the final release. Subclasses reach the generic behaviour through
 * Inner().
 */
#pragma once
// The base of every object type: holds one generic object (the inner object) and forwards every
// operation to it, so that an object type overrides only what it does differently. The object
// type instance is the inner object's derived object, so the inner object's self-directed
// operations come back through the overrides.
#include <memory>

#include "objects/GenericObject.h"

// Derives from GameObject rather than GenericObject, so the wrapper and its inner object are two
// distinct objects. Name, parent, position, states and children live only in the inner one and are
// always read through it.
class ForwardingObject : public GameObject {
public:
    // The inner object is made here and is never replaced or reset anywhere in this class, so
    // Inner() has an object to return for the wrapper's whole life. It is given the same runtime
    // the wrapper was constructed with.
    explicit ForwardingObject(Runtime& runtime) : m_ptrInnerObject(std::make_unique<GenericObject>(runtime)) {}

    // Subclasses use this to call the generic version of an operation they override, or generic
    // behaviour outside the interface such as RunState or Derived.
    GenericObject& Inner() { return *m_ptrInnerObject; }
    const GenericObject& Inner() const { return *m_ptrInnerObject; }

    // The inner object's pointer is returned unchanged, so a null result means the inner object
    // holds no puzzle piece information.
    const PuzzlePieceMemento* PuzzlePieceInfo() const override { return Inner().PuzzlePieceInfo(); }
    void SetPuzzlePieceInfo(const PuzzlePieceMemento& val) override { Inner().SetPuzzlePieceInfo(val); }
    DShowObj* GetDShowObj() override { return Inner().GetDShowObj(); }
    ChildCollection& Children() override { return Inner().Children(); }
    void SetChildren(const ChildCollection& objs) override { Inner().SetChildren(objs); }
    std::shared_ptr<Picture> DirectDrawingSurface() const override { return Inner().DirectDrawingSurface(); }
    // Empty when the inner object has no current state.
    std::string CurrentState() const override { return Inner().CurrentState(); }
    ObjectContainer* Parent() const override { return Inner().Parent(); }
    void SetParent(ObjectContainer* obj) override { Inner().SetParent(obj); }
    int CurrentTextureYCoord() const override { return Inner().CurrentTextureYCoord(); }
    void SetCurrentTextureYCoord(int value) override { Inner().SetCurrentTextureYCoord(value); }
    int CurrentTextureXCoord() const override { return Inner().CurrentTextureXCoord(); }
    void SetCurrentTextureXCoord(int value) override { Inner().SetCurrentTextureXCoord(value); }
    std::uint32_t TimerID() const override { return Inner().TimerID(); }
    void SetTimerID(std::uint32_t value) override { Inner().SetTimerID(value); }
    SurfaceHandle DrawingSurface() const override { return Inner().DrawingSurface(); }
    // The animation state is moved on, so the wrapper keeps no reference to it.
    void AddAnimationState(std::shared_ptr<AnimationState> a, const std::string& k) override {
        Inner().AddAnimationState(std::move(a), k);
    }
    void SetDrawingSurface(SurfaceHandle value) override { Inner().SetDrawingSurface(value); }
    std::shared_ptr<Picture> picture() const override { return Inner().picture(); }
    SurfaceHandle PictureHandle() const override { return Inner().PictureHandle(); }
    void SetPictureHandle(SurfaceHandle value) override { Inner().SetPictureHandle(value); }
    const std::string& PictureName() const override { return Inner().PictureName(); }
    void SetPictureName(const std::string& value) override { Inner().SetPictureName(value); }
    const std::string& ObjectName() const override { return Inner().ObjectName(); }
    void SetObjectName(const std::string& value) override { Inner().SetObjectName(value); }
    const std::string& ObjectType() const override { return Inner().ObjectType(); }
    void SetObjectType(const std::string& value) override { Inner().SetObjectType(value); }
    bool Visible() const override { return Inner().Visible(); }
    void SetVisible(bool value) override { Inner().SetVisible(value); }
    bool ObjectOn() const override { return Inner().ObjectOn(); }
    void SetObjectOn(bool value) override { Inner().SetObjectOn(value); }
    int xpos() const override { return Inner().xpos(); }
    void Setxpos(int xval) override { Inner().Setxpos(xval); }
    int ypos() const override { return Inner().ypos(); }
    void Setypos(int yval) override { Inner().Setypos(yval); }
    int height() const override { return Inner().height(); }
    void Setheight(int heightVal) override { Inner().Setheight(heightVal); }
    int width() const override { return Inner().width(); }
    void Setwidth(int WidthValue) override { Inner().Setwidth(WidthValue); }
    bool AreWeOnTheObject(int X, int Y) override { return Inner().AreWeOnTheObject(X, Y); }
    std::string ProcessState(const std::string& state) override { return Inner().ProcessState(state); }
    const ObjState* QueryObjState(const std::string& state) const override { return Inner().QueryObjState(state); }
    std::shared_ptr<SoundState> QuerySoundState(const std::string& state) const override {
        return Inner().QuerySoundState(state);
    }
    std::shared_ptr<AnimationState> QueryAnimationState(const std::string& state) const override {
        return Inner().QueryAnimationState(state);
    }
    const AnimationFrame* QueryFrameState(const std::string& state) const override {
        return Inner().QueryFrameState(state);
    }
    // Both the region lookup and the "nothing" answer for a point off the object are decided by
    // the inner object.
    std::string PeekCurrentState(int X, int Y, const std::string& action) override {
        return Inner().PeekCurrentState(X, Y, action);
    }
    void UpdateGameObject(int X, int Y, const std::string& action) override { Inner().UpdateGameObject(X, Y, action); }
    // width and height are references, so the size the inner object finds is written straight back
    // to the caller's variables.
    void LoadObject(const std::string& objType, const std::string& objName, const std::string& dataFileName, int depth,
                    ObjectContainer* Parent, int& width, int& height, const std::string& Children,
                    GameObject* derivedObject, const std::string& preferences,
                    SurfaceHandle DrawingSurfaceNew) override {
        // When derivedObject is null, this wrapper is passed instead; a subclass further down that
        // passes itself keeps its own pointer. Example: a type calling LoadObject(..., nullptr,
        // ...) hands the inner object this wrapper, so the inner object's self-directed messages
        // and scripts reach the type's overrides.
        Inner().LoadObject(objType, objName, dataFileName, depth, Parent, width, height, Children,
                           derivedObject ? derivedObject : this, preferences, DrawingSurfaceNew);
    }
    void Refresh(int offsetX, int offsetY) override { Inner().Refresh(offsetX, offsetY); }
    void RefreshDirectXDD(int offsetX, int offsetY) override { Inner().RefreshDirectXDD(offsetX, offsetY); }
    void RefreshDirectX(int offsetX, int offsetY) override { Inner().RefreshDirectX(offsetX, offsetY); }
    void TurnOn() override { Inner().TurnOn(); }
    void TurnOff() override { Inner().TurnOff(); }
    std::shared_ptr<BitmapObject> GetFrameAsObject(const std::string& framename) override {
        return Inner().GetFrameAsObject(framename);
    }
    void AddChildObject(GameObjectPtr newObject) override { Inner().AddChildObject(std::move(newObject)); }
    void UpdateAnimationState() override { Inner().UpdateAnimationState(); }
    void NotifyChild(const std::string& message, const std::string& className) override {
        Inner().NotifyChild(message, className);
    }
    void NotifyParent(const std::string& message, bool verifyMode, bool& isValid) override {
        Inner().NotifyParent(message, verifyMode, isValid);
    }
    // Messages reaching the wrapper go to the inner object as they stand; a subclass that handles
    // some messages itself overrides this and calls Inner().HandleMessage for the rest.
    void HandleMessage(const std::string& message, GameObject* child, bool verifyMode, bool& isValid) override {
        Inner().HandleMessage(message, child, verifyMode, isValid);
    }
    void Interpret(const std::string& statement, bool verifyMode, bool& isValid) override {
        Inner().Interpret(statement, verifyMode, isValid);
    }
    std::string LoadCurrentDirectory(const std::string& fileName) const override {
        return Inner().LoadCurrentDirectory(fileName);
    }
    // Never a final release: a wrapped global object is freed only while the program releases
    // its registries, when no object counts as global.
    void Release(bool /*finalRelease*/) override { Inner().Release(false); }
    void RemoveChild(const std::string& Name) override { Inner().RemoveChild(Name); }
    void LoadChildrenObjects(const std::string& fileName, SurfaceHandle surface) override {
        Inner().LoadChildrenObjects(fileName, surface);
    }
    // The inner object reads from the caller's stream, so the caller's next read starts after the
    // line returned here.
    std::string GetObjHeader(TextStream& savedFile) override { return Inner().GetObjHeader(savedFile); }
    void CreateMemento(GameObjectMemento& memento) override { Inner().CreateMemento(memento); }
    void LoadMemento(const GameObjectMemento& memento) override { Inner().LoadMemento(memento); }
    void Verify() override { Inner().Verify(); }

private:
    // Sole owner of the inner object, which is destroyed together with the wrapper; any pointer to
    // the wrapper that the inner object holds as its derived object therefore never outlives the
    // wrapper.
    std::unique_ptr<GenericObject> m_ptrInnerObject;
};
