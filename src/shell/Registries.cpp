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
    if (!registry.Add(key, std::move(item)) && runtime.diag)
        runtime.diag->Warn(in.FileName(), line, "a second \"" + key + "\" is left out");
}

}  // namespace

GameObjectPtr Registries::FindGlobalObject(const std::string& name) const {
    for (const auto& entry : globalObjects)
        if (EqualsNoCase(entry.item->ObjectName(), name)) return entry.item;
    return nullptr;
}

bool Registries::GlobalObjectExists(const std::string& name) const {
    return !m_runtime.releasing && FindGlobalObject(name) != nullptr;
}

std::shared_ptr<SoundState> Registries::FindGlobalSoundState(const std::string& name) const {
    auto* found = soundStates.Find(name);
    return found ? *found : nullptr;
}

std::shared_ptr<ScriptState> Registries::FindGlobalScriptState(const std::string& name) const {
    auto* found = scriptStates.Find(name);
    return found ? *found : nullptr;
}

std::shared_ptr<PictureReference> Registries::FindGlobalPicture(const std::string& name) const {
    auto* found = pictures.Find(name);
    return found ? *found : nullptr;
}

std::vector<std::string> Registries::ListToolNames() const {
    std::vector<std::string> names;
    for (const auto& entry : globalObjects)
        if (EqualsNoCase(entry.item->ObjectType(), "tool")) names.push_back(ToolFreeName(entry.item->ObjectName()));
    return names;
}

void Registries::LoadGlobalSoundStates(const ProgressTick& tick) {
    auto in = OpenList(m_runtime, "globalsoundstates.txt");
    if (!in) return;
    while (!in->AtEndOfStream()) {
        std::string name = in->ReadLine();
        int line = in->LineNumber();
        std::string path = in->ReadLine();
        std::string loopWord = in->ReadLine();
        in->ReadLine();  // nothing reads line 4
        auto sound = std::make_shared<SoundState>(m_runtime);
        sound->SetName(name);
        std::string full = m_runtime.files->FullName(ResolveListPath(m_runtime, path));
        sound->SetSound(full);
        sound->Initialize(full, true);
        sound->SetLoopState(loopWord);
        AddOrReport(m_runtime, soundStates, name, sound, *in, line);
        if (tick) tick();
    }
}

void Registries::LoadGlobalScriptStates() {
    auto in = OpenList(m_runtime, "globalscriptstates.txt");
    if (!in) return;
    Runtime& runtime = m_runtime;
    auto resolve = [&runtime](const std::string& word) {
        return runtime.files->FullName(ResolveListPath(runtime, word));
    };
    while (!in->AtEndOfStream()) {
        std::string name = in->ReadLine();
        int line = in->LineNumber();
        std::string path = in->ReadLine();
        in->ReadLine();  // nothing reads line 3
        auto script = std::make_shared<ScriptState>(name);
        script->Parse(ReadScriptLines(*runtime.files, resolve(path), resolve), runtime.diag);
        AddOrReport(runtime, scriptStates, name, script, *in, line);
    }
}

void Registries::LoadGlobalPictures(const ProgressTick& tick) {
    auto in = OpenList(m_runtime, "globalpictures.txt");
    if (!in) return;
    while (!in->AtEndOfStream()) {
        auto ref = std::make_shared<PictureReference>();
        ref->m_strName = in->ReadLine();
        int line = in->LineNumber();
        ref->m_strObjectPicture = ResolveListPath(m_runtime, in->ReadLine());
        in->ReadLine();  // nothing reads line 3
        if (Renderer* renderer = m_runtime.renderer) {
            std::string path = m_runtime.fs->Locate(m_runtime.files->FullName(ref->m_strObjectPicture)).string();
            std::string error;
            auto picture = renderer->LoadPicture(path, &error);
            if (!picture && m_runtime.diag)
                m_runtime.diag->Warn(in->FileName(), line + 1, "the picture " + path + " cannot be read: " + error);
            if (Runtime::useDirect3D) {
                ref->m_ptrPicture = picture;
                if (picture) {
                    ref->m_nWidth = picture->Width();
                    ref->m_nHeight = picture->Height();
                }
            } else {
                ref->m_ptrPictureDD = picture;
            }
        }
        AddOrReport(m_runtime, pictures, ref->m_strName, ref, *in, line);
        if (Runtime::useDirect3D && tick) tick();
    }
}

void Registries::LoadObjectList(const char* listName, ObjectContainer* parent, const ProgressTick& tick,
                                SurfaceHandle surface) {
    auto in = OpenList(m_runtime, listName);
    if (!in) return;
    while (!in->AtEndOfStream()) {
        std::string line = in->ReadLine();
        int lineNumber = in->LineNumber();
        if (TrimRight(line).empty()) {
            in->Warn("a blank line names no object");
            continue;
        }
        auto obj = CreateGameObject(m_runtime, m_runtime.files->FullName(line), parent, surface);
        if (obj) AddOrReport(m_runtime, globalObjects, obj->ObjectName(), obj, *in, lineNumber);
        if (tick) tick();
    }
}

void Registries::LoadGlobalObjects(ObjectContainer* parent, const ProgressTick& tick, SurfaceHandle surface) {
    LoadObjectList("globalgameobjects.txt", parent, tick, surface);
}

void Registries::LoadGlobalHotspotObjects(ObjectContainer* parent, const ProgressTick& tick, SurfaceHandle surface) {
    LoadObjectList("globalHotspotobjects.txt", parent, tick, surface);
}

void Registries::ReleaseGlobalObjects() {
    for (const auto& obj : globalObjects.Items()) obj->Release(true);
}

GameObjectPtr FindGlobalObject(const Runtime& runtime, const std::string& name) {
    return runtime.registries ? runtime.registries->FindGlobalObject(name) : nullptr;
}

bool GlobalObjectExists(const Runtime& runtime, const std::string& name) {
    return runtime.registries && runtime.registries->GlobalObjectExists(name);
}

std::shared_ptr<SoundState> FindGlobalSoundState(const Runtime& runtime, const std::string& name) {
    return runtime.registries ? runtime.registries->FindGlobalSoundState(name) : nullptr;
}

std::shared_ptr<ScriptState> FindGlobalScriptState(const Runtime& runtime, const std::string& name) {
    return runtime.registries ? runtime.registries->FindGlobalScriptState(name) : nullptr;
}

std::shared_ptr<PictureReference> FindGlobalPicture(const Runtime& runtime, const std::string& name) {
    return runtime.registries ? runtime.registries->FindGlobalPicture(name) : nullptr;
}
