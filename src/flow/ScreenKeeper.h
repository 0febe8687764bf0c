#pragma once
// Knows every screen by name from \Info\screens.txt, builds screens on demand with the object
// factory, keeps up to five recently used ones alive, and evicts the oldest one the game has let
// go of after saving its state as a memento. Also keeps the memento store and the save file.
#include <memory>
#include <string>
#include <vector>

#include "objects/GameObjectMemento.h"

struct Runtime;
class GameObject;
class ObjectParent;

struct ScreenInfoEntry {
    std::string m_strScreenFilePath;  // content path of the screen's header file
    std::string m_strScreenName;
};

struct ScreenCacheEntry {
    std::shared_ptr<GameObject> m_ptrGameObject;
    int m_nTimeStamp = 0;
    bool m_bIsReleased = false;
};

class ScreenKeeper {
public:
    explicit ScreenKeeper(Runtime& runtime) : m_runtime(runtime) {}

    void InitializeScreenKeeper(const std::string& screenMasterFileName, ObjectParent* logicLayer);
    std::shared_ptr<GameObject> GetScreen(const std::string& screenName);
    void FreeToReleaseScreen(const std::shared_ptr<GameObject>& screen);
    void ReleaseScreen(const std::shared_ptr<GameObject>& screen);
    void SaveScreen(const std::shared_ptr<GameObject>& screen);
    void LoadScreen(const std::shared_ptr<GameObject>& screen);
    void RefreshScreen(const std::shared_ptr<GameObject>& screen) { LoadScreen(screen); }
    bool DoesScreenExist(const std::string& screenName) const;
    std::vector<std::string> EnumerateScreens() const;
    void SaveGame(const std::string& fileName);
    void LoadGame(const std::string& fileName);
    void Release();

    // For tests and the content check.
    const std::vector<ScreenCacheEntry>& Cache() const { return m_cache; }
    const std::vector<ScreenInfoEntry>& Registry() const { return m_registry; }
    const std::vector<std::shared_ptr<GameObjectMemento>>& Mementos() const { return m_mementos; }

private:
    ScreenCacheEntry* FindCached(const std::string& name);
    const GameObjectMemento* FindMemento(const std::string& name) const;
    void StoreMemento(std::shared_ptr<GameObjectMemento> memento);
    static bool NeverCached(const GameObject& screen);

    Runtime& m_runtime;
    ObjectParent* m_logicLayer = nullptr;
    std::vector<ScreenInfoEntry> m_registry;
    std::vector<ScreenCacheEntry> m_cache;
    std::vector<std::shared_ptr<GameObjectMemento>> m_mementos;
};
