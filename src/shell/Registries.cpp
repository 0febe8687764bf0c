/*
 * Fills and searches the global registries held in runtime.registries. Each Load function opens
 * one list file under \Info\, reads fixed-size records line by line, builds the item and adds it
 * under its name. A name already present is warned about and the first item kept. The registries
 * are created by the first load, so lookups before any load or after ReleaseGlobalRegistries
 * return null or an empty list. Progress ticks fire once per record for sounds and objects, and
 * for pictures only when the accelerated back end is on.
 */
#include "shell/Registries.h"

#include "objects/SoundState.h"
#include "platform/FileSystem.h"
#include "render/Renderer.h"
#include "script/ScriptState.h"
#include "shell/ContentFiles.h"
#include "shell/ObjectFactory.h"
#include "shell/Runtime.h"
#include "shell/StringProcedures.h"

namespace {

// Lazily creates the registries so that any loader may run first.
Registries& Ensure(Runtime& runtime) {
    if (!runtime.registries) runtime.registries = std::make_unique<Registries>();
    return *runtime.registries;
}

// A path of a list file: tokens resolved against the directory of the path itself.
std::string ResolveListPath(const Runtime& runtime, const std::string& path) {
    return ResolveDirectoryTokens(DirectoryOf(path, runtime.AppFolder()), path);
}

std::unique_ptr<TextStream> OpenList(Runtime& runtime, const char* name) {
    return runtime.files->OpenContentFile(runtime.files->FullName(std::string("\\Info\\") + name), FileMode::Read, false);
}

template <class T>
void AddOrReport(Runtime& runtime, KeyedCollection<T>& registry, const std::string& key, T item, TextStream& in,
                 int line) {
    // Add returning false means the key is taken; the item registered first stays, and the
    // duplicate is reported at the record's line.
    if (!registry.Add(key, std::move(item)) && runtime.diag)
        runtime.diag->Warn(in.FileName(), line, "a second \"" + key + "\" is left out");
}

void LoadObjectList(Runtime& runtime, const char* listName, const ProgressTick& tick, SurfaceHandle surface) {
    Registries& registries = Ensure(runtime);
    auto in = OpenList(runtime, listName);
    if (!in) return;
    while (!in->AtEndOfStream()) {
        std::string line = in->ReadLine();
        int lineNumber = in->LineNumber();
        // A line of only spaces or tabs is skipped with a warning and gives no progress tick.
        if (TrimRight(line).empty()) {
            in->Warn("a blank line names no object");
            continue;
        }
        // Every object from these lists gets the logic layer as parent; a header that yields no
        // object adds no entry but still ticks.
        auto obj = CreateGameObject(runtime, runtime.files->FullName(line), runtime.logicLayer, surface);
        // The key is the name the object reports after loading, not the header path on the list
        // line.
        if (obj) AddOrReport(runtime, registries.globalObjects, obj->ObjectName(), obj, *in, lineNumber);
        if (tick) tick();
    }
}

}  // namespace

GameObjectPtr FindGlobalObject(const Runtime& runtime, const std::string& name) {
    if (!runtime.registries) return nullptr;
    // Scans in order, comparing each object's current name ignoring case, so the first match in
    // registry order wins.
    for (const auto& entry : runtime.registries->globalObjects)
        if (EqualsNoCase(entry.item->ObjectName(), name)) return entry.item;
    return nullptr;
}

bool GlobalObjectExists(const Runtime& runtime, const std::string& name) {
    // While ReleaseGlobalRegistries runs, every name reports as absent, so code called from an
    // object being released finds no global object through this check.
    if (runtime.releasing || !runtime.registries) return false;
    return FindGlobalObject(runtime, name) != nullptr;
}

std::shared_ptr<SoundState> FindGlobalSoundState(const Runtime& runtime, const std::string& name) {
    if (!runtime.registries) return nullptr;
    auto* found = runtime.registries->soundStates.Find(name);
    return found ? *found : nullptr;
}

std::shared_ptr<ScriptState> FindGlobalScriptState(const Runtime& runtime, const std::string& name) {
    if (!runtime.registries) return nullptr;
    auto* found = runtime.registries->scriptStates.Find(name);
    return found ? *found : nullptr;
}

std::shared_ptr<PictureReference> FindGlobalPicture(const Runtime& runtime, const std::string& name) {
    if (!runtime.registries) return nullptr;
    auto* found = runtime.registries->pictures.Find(name);
    return found ? *found : nullptr;
}

std::vector<std::string> ListToolNames(const Runtime& runtime) {
    std::vector<std::string> names;
    if (!runtime.registries) return names;
    for (const auto& entry : runtime.registries->globalObjects)
        if (EqualsNoCase(entry.item->ObjectType(), "tool")) names.push_back(ToolFreeName(entry.item->ObjectName()));
    return names;
}

void LoadGlobalSoundStates(Runtime& runtime, const ProgressTick& tick) {
    Registries& registries = Ensure(runtime);
    auto in = OpenList(runtime, "globalsoundstates.txt");
    if (!in) return;
    while (!in->AtEndOfStream()) {
        // Each record is four lines: name, sound path, loop word and an unused line; warnings
        // point at the name's line.
        std::string name = in->ReadLine();
        int line = in->LineNumber();
        std::string path = in->ReadLine();
        std::string loopWord = in->ReadLine();
        in->ReadLine();  // nothing reads line 4
        auto sound = std::make_shared<SoundState>(runtime);
        sound->SetName(name);
        std::string full = runtime.files->FullName(ResolveListPath(runtime, path));
        sound->SetSound(full);
        sound->Initialize(full, true);
        sound->SetLoopState(loopWord);
        AddOrReport(runtime, registries.soundStates, name, sound, *in, line);
        if (tick) tick();
    }
}

void LoadGlobalScriptStates(Runtime& runtime) {
    Registries& registries = Ensure(runtime);
    auto in = OpenList(runtime, "globalscriptstates.txt");
    if (!in) return;
    // resolve is handed to ReadScriptLines as well, so the paths it resolves follow the same rule
    // as the script's own path.
    auto resolve = [&runtime](const std::string& word) {
        return runtime.files->FullName(ResolveListPath(runtime, word));
    };
    while (!in->AtEndOfStream()) {
        std::string name = in->ReadLine();
        int line = in->LineNumber();
        std::string path = in->ReadLine();
        // Records are three lines: name, script path and an unused line; script states give no
        // progress ticks.
        in->ReadLine();  // nothing reads line 3
        auto script = std::make_shared<ScriptState>(name);
        std::string full = resolve(path);
        script->Parse(ReadScriptLines(*runtime.files, full, resolve), runtime.diag);
        AddOrReport(runtime, registries.scriptStates, name, script, *in, line);
    }
}

void LoadGlobalPictures(Runtime& runtime, const ProgressTick& tick) {
    Registries& registries = Ensure(runtime);
    auto in = OpenList(runtime, "globalpictures.txt");
    if (!in) return;
    while (!in->AtEndOfStream()) {
        auto ref = std::make_shared<PictureReference>();
        ref->m_strName = in->ReadLine();
        int line = in->LineNumber();
        ref->m_strObjectPicture = ResolveListPath(runtime, in->ReadLine());
        in->ReadLine();  // nothing reads line 3
        // Without a renderer the reference is still registered, holding only its name and path.
        if (runtime.renderer) {
            std::string path = runtime.fs->Locate(runtime.files->FullName(ref->m_strObjectPicture)).string();
            std::string error;
            auto picture = runtime.renderer->LoadPicture(path, &error);
            if (!picture && runtime.diag)
                runtime.diag->Warn(in->FileName(), line + 1, "the picture " + path + " cannot be read: " + error);
            // Objects draw from m_ptrPictureDD whatever the back end (the renderer's picture
            // is the back end's own kind); the accelerated back end also records the texture
            // and its size.
            ref->m_ptrPictureDD = picture;
            // With the surface back end only m_ptrPictureDD is set and the size stays 0 by 0.
            if (runtime.useDirect3D) {
                ref->m_ptrPicture = picture;
                if (picture) {
                    ref->m_nWidth = picture->Width();
                    ref->m_nHeight = picture->Height();
                }
            }
        }
        // A picture that failed to load is still registered with null pictures, so
        // FindGlobalPicture still finds its name.
        AddOrReport(runtime, registries.pictures, ref->m_strName, ref, *in, line);
        if (runtime.useDirect3D && tick) tick();
    }
}

void LoadGlobalObjects(Runtime& runtime, const ProgressTick& tick, SurfaceHandle surface) {
    LoadObjectList(runtime, "globalgameobjects.txt", tick, surface);
}

void LoadGlobalHotspotObjects(Runtime& runtime, const ProgressTick& tick, SurfaceHandle surface) {
    LoadObjectList(runtime, "globalHotspotobjects.txt", tick, surface);
}

void ReleaseGlobalRegistries(Runtime& runtime) {
    if (runtime.registries) {
        runtime.releasing = true;
        // Each object is released with true while releasing is set; the flag is cleared again
        // before the registries are dropped, which also happens when none existed.
        for (const auto& obj : runtime.registries->globalObjects.Items()) obj->Release(true);
        runtime.releasing = false;
    }
    runtime.registries.reset();
}
