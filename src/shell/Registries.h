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

class Registries {
public:
    KeyedCollection<GameObjectPtr> globalObjects;
    KeyedCollection<std::shared_ptr<SoundState>> soundStates;
    KeyedCollection<std::shared_ptr<ScriptState>> scriptStates;
    KeyedCollection<std::shared_ptr<PictureReference>> pictures;
};

// One step of the loading window's progress.
using ProgressTick = std::function<void()>;

GameObjectPtr FindGlobalObject(const Runtime& runtime, const std::string& name);
// False while the program releases its objects at shutdown, or when there are no registries.
bool GlobalObjectExists(const Runtime& runtime, const std::string& name);
std::shared_ptr<SoundState> FindGlobalSoundState(const Runtime& runtime, const std::string& name);
std::shared_ptr<ScriptState> FindGlobalScriptState(const Runtime& runtime, const std::string& name);
std::shared_ptr<PictureReference> FindGlobalPicture(const Runtime& runtime, const std::string& name);
// The tool-free names of the global objects of type "tool", in registry order.
std::vector<std::string> ListToolNames(const Runtime& runtime);

// Each fills one registry (creating the registries when there are none yet).
void LoadGlobalSoundStates(Runtime& runtime, const ProgressTick& tick = {});
void LoadGlobalScriptStates(Runtime& runtime);
void LoadGlobalPictures(Runtime& runtime, const ProgressTick& tick = {});
// Global objects have the logic layer (runtime.logicLayer) as parent.
void LoadGlobalObjects(Runtime& runtime, const ProgressTick& tick = {}, SurfaceHandle surface = 0);
void LoadGlobalHotspotObjects(Runtime& runtime, const ProgressTick& tick = {}, SurfaceHandle surface = 0);

// Shutdown: with the releasing flag set, every global object is released for good; then the
// registries are dropped.
void ReleaseGlobalRegistries(Runtime& runtime);
