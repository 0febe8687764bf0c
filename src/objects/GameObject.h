#pragma once
// The interface every object type implements, operations in their slot order. The generic
// behaviour lives in GenericObject; object types derive from ForwardingObject, which holds a
// GenericObject and forwards every operation, so that each type writes only its overrides.
//
// Ownership: a parent holds its children (shared, since global objects appear on many screens);
// the registries hold the global objects; Parent is a non-owning link that reads as none once
// the container is gone. Positions are 16-bit signed pixels relative to the parent.
#include <cstdint>
#include <memory>
#include <string>

#include "objects/ObjectContainer.h"
#include "script/ScriptState.h"
#include "shell/KeyedCollection.h"

class AnimationState;
class BitmapObject;
class DShowObj;
class ObjState;
class Picture;
class SoundState;
class TextStream;
struct AnimationFrame;
struct GameObjectMemento;
struct PuzzlePieceMemento;

class GameObject;
using GameObjectPtr = std::shared_ptr<GameObject>;
using ChildCollection = KeyedCollection<GameObjectPtr>;
// A window-system drawing surface handle; kept for the interface, the renderer does the drawing.
using SurfaceHandle = std::intptr_t;

class GameObject : public ObjectContainer, public ScriptTarget, public std::enable_shared_from_this<GameObject> {
public:
    ~GameObject() override = default;

    virtual const PuzzlePieceMemento* PuzzlePieceInfo() const = 0;
    virtual void SetPuzzlePieceInfo(const PuzzlePieceMemento& val) = 0;
    virtual DShowObj* GetDShowObj() = 0;
    virtual ChildCollection& Children() = 0;
    virtual void SetChildren(const ChildCollection& objs) = 0;
    virtual std::shared_ptr<Picture> DirectDrawingSurface() const = 0;
    virtual std::string CurrentState() const = 0;
    virtual ObjectContainer* Parent() const = 0;
    virtual void SetParent(ObjectContainer* obj) = 0;
    virtual int CurrentTextureYCoord() const = 0;
    virtual void SetCurrentTextureYCoord(int value) = 0;
    virtual int CurrentTextureXCoord() const = 0;
    virtual void SetCurrentTextureXCoord(int value) = 0;
    virtual std::uint32_t TimerID() const = 0;
    virtual void SetTimerID(std::uint32_t value) = 0;
    virtual SurfaceHandle DrawingSurface() const = 0;
    virtual void AddAnimationState(std::shared_ptr<AnimationState> a, const std::string& k) = 0;
    virtual void SetDrawingSurface(SurfaceHandle value) = 0;
    virtual std::shared_ptr<Picture> picture() const = 0;
    virtual SurfaceHandle PictureHandle() const = 0;
    virtual void SetPictureHandle(SurfaceHandle value) = 0;
    virtual const std::string& PictureName() const = 0;
    virtual void SetPictureName(const std::string& value) = 0;
    virtual const std::string& ObjectName() const = 0;
    virtual void SetObjectName(const std::string& value) = 0;
    virtual const std::string& ObjectType() const = 0;
    virtual void SetObjectType(const std::string& value) = 0;
    virtual bool Visible() const = 0;
    virtual void SetVisible(bool value) = 0;
    virtual bool ObjectOn() const = 0;
    virtual void SetObjectOn(bool value) = 0;
    virtual int xpos() const = 0;
    virtual void Setxpos(int xval) = 0;
    virtual int ypos() const = 0;
    virtual void Setypos(int yval) = 0;
    virtual int height() const = 0;
    virtual void Setheight(int heightVal) = 0;
    virtual int width() const = 0;
    virtual void Setwidth(int WidthValue) = 0;
    // Hit test in the parent's coordinates.
    virtual bool AreWeOnTheObject(int X, int Y) = 0;
    // Makes the state current; returns "nothing".
    virtual std::string ProcessState(const std::string& state) = 0;
    virtual const ObjState* QueryObjState(const std::string& state) const = 0;
    virtual std::shared_ptr<SoundState> QuerySoundState(const std::string& state) const = 0;
    virtual std::shared_ptr<AnimationState> QueryAnimationState(const std::string& state) const = 0;
    virtual const AnimationFrame* QueryFrameState(const std::string& state) const = 0;
    // action + the region under the point when the point is on the object, else "nothing".
    virtual std::string PeekCurrentState(int X, int Y, const std::string& action) = 0;
    // Mouse dispatch: X = Y = -1 means no position.
    virtual void UpdateGameObject(int X, int Y, const std::string& action) = 0;
    // width and height are written back with the size the object found.
    virtual void LoadObject(const std::string& objType, const std::string& objName, const std::string& dataFileName,
                            int depth, ObjectContainer* Parent, int& width, int& height, const std::string& Children,
                            GameObject* derivedObject, const std::string& preferences,
                            SurfaceHandle DrawingSurfaceNew) = 0;
    // Drawing: the plain back end, the surface back end, the accelerated back end. Children are
    // drawn with the offsets set to this object's own position.
    virtual void Refresh(int offsetX, int offsetY) = 0;
    virtual void RefreshDirectXDD(int offsetX, int offsetY) = 0;
    virtual void RefreshDirectX(int offsetX, int offsetY) = 0;
    virtual void TurnOn() = 0;
    virtual void TurnOff() = 0;
    virtual std::shared_ptr<BitmapObject> GetFrameAsObject(const std::string& framename) = 0;
    virtual void AddChildObject(GameObjectPtr newObject) = 0;
    virtual void UpdateAnimationState() = 0;
    virtual void NotifyChild(const std::string& message, const std::string& className) = 0;
    virtual void NotifyParent(const std::string& message, bool verifyMode, bool& isValid) = 0;
    void HandleMessage(const std::string& message, GameObject* child, bool verifyMode, bool& isValid) override = 0;
    void Interpret(const std::string& statement, bool verifyMode, bool& isValid) override = 0;
    virtual std::string LoadCurrentDirectory(const std::string& fileName) const = 0;
    virtual void Release(bool finalRelease) = 0;
    virtual void RemoveChild(const std::string& Name) = 0;
    virtual void LoadChildrenObjects(const std::string& fileName, SurfaceHandle surface) = 0;
    // Reads the saved object's "begin" line and returns the line after it.
    virtual std::string GetObjHeader(TextStream& savedFile) = 0;
    virtual void CreateMemento(GameObjectMemento& memento) = 0;
    virtual void LoadMemento(const GameObjectMemento& memento) = 0;
    virtual void Verify() = 0;

    std::string ContainerName() const override { return ObjectName(); }

    // Conveniences over the interface for callers outside verification.
    void SendMessage(const std::string& message, GameObject* child = nullptr) {
        bool ignored = false;
        HandleMessage(message, child, false, ignored);
    }
};
