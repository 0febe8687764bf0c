#pragma once
// The four global registries: objects, sound states, script states and pictures that many screens
// share. They are filled once at start-up from the list files in \Info\, in the order sounds,
// scripts, pictures, objects, hotspot objects, and searched by name (without regard to case) for
// the rest of the run. A lookup that finds nothing returns none and reports nothing.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "objects/GameObject.h"
#include "shell/KeyedCollection.h"

class Picture;
class ScriptState;
class SoundState;
struct Runtime;

struct PictureReference {
    std::string m_strName;
    std::string m_strObjectPicture;          // content path of the picture file
    std::shared_ptr<Picture> m_ptrPictureDD;  // surface back end
    std::shared_ptr<Picture> m_ptrPicture;    // accelerated back end
    int m_nWidth = 0;
    int m_nHeight = 0;
};

// One step of the loading window's progress.
using ProgressTick = std::function<void()>;

class Registries {
public:
    explicit Registries(Runtime& runtime) : m_runtime(runtime) {}

    KeyedCollection<GameObjectPtr> globalObjects;
    KeyedCollection<std::shared_ptr<SoundState>> soundStates;
    KeyedCollection<std::shared_ptr<ScriptState>> scriptStates;
    KeyedCollection<std::shared_ptr<PictureReference>> pictures;

    // The first global object whose ObjectName is name.
    GameObjectPtr FindGlobalObject(const std::string& name) const;
    // False while the program releases its objects at shutdown (runtime.releasing).
    bool GlobalObjectExists(const std::string& name) const;
    std::shared_ptr<SoundState> FindGlobalSoundState(const std::string& name) const;
    std::shared_ptr<ScriptState> FindGlobalScriptState(const std::string& name) const;
    std::shared_ptr<PictureReference> FindGlobalPicture(const std::string& name) const;
    // The tool-free names of the global objects of type "tool", in registry order.
    std::vector<std::string> ListToolNames() const;

    // Each fills one registry from its list file. One tick per sound state record, per object
    // (and, with the accelerated back end, per picture).
    void LoadGlobalSoundStates(const ProgressTick& tick = {});
    void LoadGlobalScriptStates();
    void LoadGlobalPictures(const ProgressTick& tick = {});
    // parent: the logic layer, the container of every global object.
    void LoadGlobalObjects(ObjectContainer* parent, const ProgressTick& tick = {}, SurfaceHandle surface = 0);
    void LoadGlobalHotspotObjects(ObjectContainer* parent, const ProgressTick& tick = {}, SurfaceHandle surface = 0);

    // Shutdown, with runtime.releasing set: every global object is released for good.
    void ReleaseGlobalObjects();

private:
    void LoadObjectList(const char* listName, ObjectContainer* parent, const ProgressTick& tick, SurfaceHandle surface);

    Runtime& m_runtime;
};

// The same lookups on the runtime's registries, answering none (false) when there are none.
GameObjectPtr FindGlobalObject(const Runtime& runtime, const std::string& name);
bool GlobalObjectExists(const Runtime& runtime, const std::string& name);
std::shared_ptr<SoundState> FindGlobalSoundState(const Runtime& runtime, const std::string& name);
std::shared_ptr<ScriptState> FindGlobalScriptState(const Runtime& runtime, const std::string& name);
std::shared_ptr<PictureReference> FindGlobalPicture(const Runtime& runtime, const std::string& name);
