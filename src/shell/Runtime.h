#pragma once
// The process-wide values and services of the running program, kept together in one place.
// Code receives the Runtime (or the parts of it it uses) instead of reaching for globals.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/Random.h"
#include "platform/TimerService.h"
#include "shell/ContentFiles.h"
#include "shell/Diagnostics.h"

class FileSystem;
class MessageBoxes;
class GameObject;
class ObjectContainer;
class Registries;
class Renderer;
class AudioOutput;
class TestingObject;
struct CanvasTables;
struct QuestionLists;
class ParticleTextures;

struct Settings {
    std::string difficulty = "normal";  // "Easy", "Normal"/"normal" or "Hard"
    bool personalization = false;
    bool safeMode = false;
    int colourDepth = 32;
    int edition = 9;
};

struct InventionRect {
    int x = 0, y = 0, width = 0, height = 0;
};

struct Runtime {
    // Services (owned elsewhere, usually by the program's entry point or the test fixture).
    FileSystem* fs = nullptr;
    MessageBoxes* boxes = nullptr;
    Diagnostics* diag = nullptr;
    ContentFiles* files = nullptr;
    TimerService* timers = nullptr;
    Renderer* renderer = nullptr;    // the drawing back end; null draws nothing
    AudioOutput* audio = nullptr;    // the audio device or the silent sink
    Random random;
    // The particle effects' own numbers: they only change how effects look, so a game plays the
    // same (and recorded plays replay) whichever renderer draws it.
    Random effectsRandom;

    const std::string& AppFolder() const { return files->AppFolder(); }

    // Settings chosen in the launcher.
    Settings settings;

    // Process-wide flags.
    bool active = true;      // draw and animation ticks do nothing while false
    bool releasing = false;  // set while global objects are released at shutdown
    bool miniGamesPaused = false;  // mini-game ticks do nothing while set (the exit dialog is up)
    // Set by a content error that the game cannot go on with; the program ends in order when it
    // sees it (library code never ends the process itself).
    std::string fatalError;
    bool directXOn = true;   // surface back end (true) or plain back end (false)
    bool fullScreen = false;
    bool notEasy = true;
    // The accelerated back end draws (chosen by the renderer setting or --renderer; off as
    // shipped). Only then are particle effects created.
    bool useDirect3D = false;
    // Loaded when the accelerated back end starts.
    std::unique_ptr<ParticleTextures> particleTextures;

    // The four global registries.
    std::unique_ptr<Registries> registries;
    // Objects with a running animation timer, by timer id.
    std::map<TimerId, GameObject*> animatedObjects;
    // The play area of each arcade kind that was turned on last. Its update timer's callback
    // looks it up here; a tick of any other timer of that kind is stale and does nothing.
    std::map<std::string, std::weak_ptr<GameObject>> currentPlayAreas;
    ObjectContainer* logicLayer = nullptr;  // the game logic layer: parent of screens and global objects
    std::shared_ptr<GameObject> globalCanvas;
    // The canvases' pen table and undo ring (canvas/CanvasTables.h); made at start-up.
    std::unique_ptr<CanvasTables> canvasTables;
    InventionRect inventionRect;
    std::unique_ptr<TestingObject> eventLog;
    // The question list and the question sound list (widgets/QuestionLists.h).
    std::shared_ptr<QuestionLists> questionLists;
    // The object header files being loaded, outermost first: an object that names itself among
    // its children (or theirs) would otherwise be loaded again and again until the stack ran out.
    std::vector<std::string> objectsBeingLoaded;

    Runtime();
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;
};
