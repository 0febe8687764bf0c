#pragma once
// Knows every screen by name from \Info\screens.txt, builds screens on demand with the object
// factory, keeps up to five recently used ones alive, and evicts the oldest one the game has let
// go of after saving its state as a memento. It also keeps the memento store and the save file.
#include <memory>
#include <string>
#include <vector>

#include "objects/GameObject.h"
#include "objects/GameObjectMemento.h"

struct Runtime;

struct ScreenInfoEntry {
    std::string m_strScreenFilePath;  // content path of the screen's header file, as listed
    std::string m_strScreenName;
};

struct ScreenCacheEntry {
    GameObjectPtr m_ptrGameObject;
    int m_nTimeStamp = 0;  // GetScreen calls since the screen was last handed out
    bool m_bIsReleased = false;
};

class ScreenKeeper {
public:
    static constexpr size_t kCacheSize = 5;

    explicit ScreenKeeper(Runtime& runtime) : m_runtime(runtime) {}

    void InitializeScreenKeeper(const std::string& screenMasterFileName, ObjectContainer* logicLayer);
    GameObjectPtr GetScreen(const std::string& screenName);
    void FreeToReleaseScreen(const GameObjectPtr& screen);
    void ReleaseScreen(const GameObjectPtr& screen);
    void SaveScreen(const GameObjectPtr& screen);
    void LoadScreen(const GameObjectPtr& screen);
    void RefreshScreen(const GameObjectPtr& screen) { LoadScreen(screen); }
    bool DoesScreenExist(const std::string& screenName) const;
    // Every listed screen but "cursors" and "tools", in list order.
    std::vector<std::string> EnumerateScreens() const;
    // Both false when the file could not be written (reported; the old file is intact).
    bool SaveGame(const std::string& fileName);
    // The progress as SaveGame would write it now, in the same format, without touching the
    // store: the recovery copy kept during play.
    bool WriteRecoveryCopy(const std::string& fileName) const;
    void LoadGame(const std::string& fileName);
    // Puts mementos read elsewhere (the recovery copy) into the store, as LoadGame does.
    void StoreMementos(std::vector<GameObjectMemento> mementos);
    void Release();

    const std::vector<ScreenCacheEntry>& Cache() const { return m_cache; }
    const std::vector<ScreenInfoEntry>& Registry() const { return m_registry; }
    const std::vector<GameObjectMemento>& Mementos() const { return m_mementos; }

private:
    size_t FindCached(const std::string& name) const;
    const GameObjectMemento* FindMemento(const std::string& name) const;
    void StoreMemento(GameObjectMemento memento);
    static void StoreIn(std::vector<GameObjectMemento>& store, GameObjectMemento memento);
    // The store with a fresh memento of every cached screen, less what is never written.
    std::vector<GameObjectMemento> ProgressToWrite(std::vector<GameObjectMemento> store) const;
    bool WriteProgress(const std::string& fileName, const std::vector<GameObjectMemento>& store) const;
    static bool NeverCached(const GameObject& screen);

    Runtime& m_runtime;
    ObjectContainer* m_logicLayer = nullptr;
    std::vector<ScreenInfoEntry> m_registry;
    std::vector<ScreenCacheEntry> m_cache;
    std::vector<GameObjectMemento> m_mementos;  // store order: the order screens were last saved
};
