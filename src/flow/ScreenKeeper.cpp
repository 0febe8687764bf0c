/*
 * Manages screens by name. InitializeScreenKeeper fills a registry from a list of screen header
 * files. GetScreen either hands out a cached screen or builds one through the object factory,
 * applying any stored memento. The cache holds entries with an age and a released flag. When the
 * cache is full, the oldest released entry is evicted after its state is stored as a memento.
 * SaveGame and WriteRecoveryCopy write the memento store plus fresh mementos of cached screens,
 * and LoadGame fills the store from a file. Until InitializeScreenKeeper runs, the registry is
 * empty and GetScreen finds nothing to build.
 */
#include "flow/ScreenKeeper.h"

#include "flow/SaveFile.h"
#include "shell/ContentFiles.h"
#include "shell/ObjectFactory.h"
#include "shell/Runtime.h"
#include "shell/StringProcedures.h"

namespace {
// The "not found" index returned by FindCached and used during eviction.
constexpr size_t npos = static_cast<size_t>(-1);
}

void ScreenKeeper::InitializeScreenKeeper(const std::string& screenMasterFileName, ObjectContainer* logicLayer) {
    m_logicLayer = logicLayer;
    // Only the registry is reset here; the cache and the memento store are left as they are.
    m_registry.clear();
    ContentFiles& files = *m_runtime.files;
    auto list = files.OpenContentFile(files.FullName(screenMasterFileName), FileMode::Read, false);
    // If the list cannot be opened, the registry stays empty and GetScreen returns null for any
    // name not already cached.
    if (!list) return;
    while (!list->AtEndOfStream()) {
        std::string path = list->ReadLine();
        // The line number is taken before the header is opened, so the duplicate warning points
        // into the list file.
        int listLine = list->LineNumber();
        if (path.empty()) {
            list->Warn("a blank line names no screen");
            continue;
        }
        auto header = files.OpenContentFile(files.FullName(path), FileMode::Read, false);
        if (!header) continue;
        header->ReadLine();  // the object type, not checked here
        std::string name = header->ReadLine();
        // Names are compared ignoring case, and the first listing of a name wins.
        if (DoesScreenExist(name)) {
            files.Diag().Warn(list->FileName(), listLine, "a second screen named \"" + name + "\" is ignored");
            continue;
        }
        m_registry.push_back({path, name});
    }
}

// Subgames, and screens whose names contain "tutorial", are built fresh on every request and never
// enter the cache.
bool ScreenKeeper::NeverCached(const GameObject& screen) {
    return EqualsNoCase(screen.ObjectType(), "subgame") || ContainsNoCase(screen.ObjectName(), "tutorial");
}

size_t ScreenKeeper::FindCached(const std::string& name) const {
    for (size_t i = 0; i < m_cache.size(); ++i)
        if (EqualsNoCase(m_cache[i].m_ptrGameObject->ObjectName(), name)) return i;
    return npos;
}

const GameObjectMemento* ScreenKeeper::FindMemento(const std::string& name) const {
    for (const auto& m : m_mementos)
        if (EqualsNoCase(m.m_strObjectName, name)) return &m;
    return nullptr;
}

// Removes any memento with the same name first, so the store keeps one per name, with the newest
// at the end.
void ScreenKeeper::StoreIn(std::vector<GameObjectMemento>& store, GameObjectMemento memento) {
    std::erase_if(store, [&](const GameObjectMemento& m) { return EqualsNoCase(m.m_strObjectName, memento.m_strObjectName); });
    store.push_back(std::move(memento));
}

void ScreenKeeper::StoreMemento(GameObjectMemento memento) { StoreIn(m_mementos, std::move(memento)); }

GameObjectPtr ScreenKeeper::GetScreen(const std::string& screenName) {
    GameObjectPtr found;
    // The loop visits every entry so all of them age; the found entry is reset to 0 and then
    // incremented to 1. Example: ages 2, 5, 1 with the second requested become 3, 1, 2.
    for (auto& entry : m_cache) {
        if (!found && EqualsNoCase(entry.m_ptrGameObject->ObjectName(), screenName)) {
            found = entry.m_ptrGameObject;
            // A cached screen gets its stored memento reapplied each time it is handed out.
            LoadScreen(found);
            entry.m_bIsReleased = false;
            entry.m_nTimeStamp = 0;
        }
        ++entry.m_nTimeStamp;
    }
    if (found) return found;

    const ScreenInfoEntry* info = nullptr;
    for (const auto& e : m_registry)
        if (EqualsNoCase(e.m_strScreenName, screenName)) info = &e;
    if (!info) return nullptr;

    GameObjectPtr screen = CreateGameObject(m_runtime, m_runtime.files->FullName(info->m_strScreenFilePath), m_logicLayer);
    if (!screen) return nullptr;
    if (!NeverCached(*screen)) LoadScreen(screen);
    // A never-cached screen gets no memento and is returned without a cache entry.
    if (NeverCached(*screen)) return screen;

    // This triggers at five entries; if no entry qualifies for eviction, the screen is still added
    // and the cache grows past kCacheSize.
    if (m_cache.size() > kCacheSize - 1) {
        // The oldest released screen goes; on equal ages the earliest cached one.
        size_t victim = npos;
        for (size_t i = 0; i < m_cache.size(); ++i) {
            const auto& e = m_cache[i];
            const std::string& name = e.m_ptrGameObject->ObjectName();
            if (EqualsNoCase(name, "tools") || EqualsNoCase(name, "cursors") || !e.m_bIsReleased) continue;
            // The largest timestamp is the oldest; the strict comparison keeps the earlier index
            // on ties.
            if (victim == npos || e.m_nTimeStamp > m_cache[victim].m_nTimeStamp) victim = i;
        }
        if (victim != npos) ReleaseScreen(m_cache[victim].m_ptrGameObject);
    }
    m_cache.push_back({screen, 0, false});
    return screen;
}

// The screen stays cached and only becomes an eviction candidate; a later GetScreen clears the
// flag.
void ScreenKeeper::FreeToReleaseScreen(const GameObjectPtr& screen) {
    if (!screen) return;
    size_t at = FindCached(screen->ObjectName());
    if (at != npos) m_cache[at].m_bIsReleased = true;
}

void ScreenKeeper::ReleaseScreen(const GameObjectPtr& screen) {
    if (!screen) return;
    size_t at = FindCached(screen->ObjectName());
    if (at == npos) return;
    // The pointer is copied so the screen lives past the erase until Release is called.
    GameObjectPtr keep = m_cache[at].m_ptrGameObject;
    if (!EqualsNoCase(keep->ObjectType(), "subgame")) {
        GameObjectMemento m;
        keep->CreateMemento(m);
        StoreMemento(std::move(m));
    }
    m_cache.erase(m_cache.begin() + static_cast<std::ptrdiff_t>(at));
    keep->Release(false);
}

void ScreenKeeper::SaveScreen(const GameObjectPtr& screen) {
    // Only cached screens have their state stored here.
    if (!screen || NeverCached(*screen)) return;
    if (FindCached(screen->ObjectName()) == npos) return;
    GameObjectMemento m;
    screen->CreateMemento(m);
    StoreMemento(std::move(m));
}

void ScreenKeeper::LoadScreen(const GameObjectPtr& screen) {
    if (!screen) return;
    if (const GameObjectMemento* m = FindMemento(screen->ObjectName())) {
        // LoadMemento may call StoreMemento, which erases from and appends to m_mementos and can
        // leave m dangling.
        GameObjectMemento copy = *m;  // applying it may store mementos again
        screen->LoadMemento(copy);
    }
}

bool ScreenKeeper::DoesScreenExist(const std::string& screenName) const {
    for (const auto& e : m_registry)
        if (EqualsNoCase(e.m_strScreenName, screenName)) return true;
    return false;
}

std::vector<std::string> ScreenKeeper::EnumerateScreens() const {
    std::vector<std::string> names;
    for (const auto& e : m_registry)
        if (!EqualsNoCase(e.m_strScreenName, "cursors") && !EqualsNoCase(e.m_strScreenName, "tools"))
            names.push_back(e.m_strScreenName);
    return names;
}

// The store is taken by value, so the caller's vector is never changed.
std::vector<GameObjectMemento> ScreenKeeper::ProgressToWrite(std::vector<GameObjectMemento> store) const {
    for (const auto& e : m_cache) {
        GameObjectMemento m;
        e.m_ptrGameObject->CreateMemento(m);
        StoreIn(store, std::move(m));
    }
    // Screens whose names contain these words are dropped from the written file but stay in the
    // in-memory store.
    std::erase_if(store, [](const GameObjectMemento& m) {
        const std::string& n = m.m_strObjectName;
        return ContainsNoCase(n, "shooter") || ContainsNoCase(n, "square") || ContainsNoCase(n, "cursors") ||
               ContainsNoCase(n, "tutorial");
    });
    return store;
}

bool ScreenKeeper::WriteProgress(const std::string& fileName, const std::vector<GameObjectMemento>& store) const {
    return WriteSaveFile(*m_runtime.files, m_runtime.AppFolder() + "\\" + fileName, ProgressToWrite(store));
}

bool ScreenKeeper::SaveGame(const std::string& fileName) {
    // The fresh mementos of the cached screens go into the store itself here: this is the end.
    for (const auto& e : m_cache) {
        // Unlike WriteRecoveryCopy, this updates m_mementos itself.
        GameObjectMemento m;
        e.m_ptrGameObject->CreateMemento(m);
        StoreMemento(std::move(m));
    }
    return WriteProgress(fileName, m_mementos);
}

bool ScreenKeeper::WriteRecoveryCopy(const std::string& fileName) const { return WriteProgress(fileName, m_mementos); }

void ScreenKeeper::LoadGame(const std::string& fileName) {
    // The damaged flag is ignored, so any whole blocks that were read are stored; a missing file
    // adds nothing. Existing mementos survive unless a read one has the same name.
    StoreMementos(ReadSaveFile(*m_runtime.files, m_runtime.AppFolder() + "\\" + fileName).mementos);
}

void ScreenKeeper::StoreMementos(std::vector<GameObjectMemento> mementos) {
    for (auto& m : mementos) StoreMemento(std::move(m));
}

void ScreenKeeper::Release() {
    // The cache is moved out first, so the member is already empty while each screen's Release
    // runs.
    auto cache = std::move(m_cache);
    m_cache.clear();
    for (auto& e : cache) e.m_ptrGameObject->Release(false);
    m_registry.clear();
    m_mementos.clear();
    m_logicLayer = nullptr;
}
