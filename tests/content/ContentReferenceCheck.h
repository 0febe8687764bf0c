#pragma once
// Walks an assembled app folder the way the engine loads it — list files, screens, object
// headers, data, states, animation, frames, region, sound and script files, children — and
// reports every record that is cut short and every reference that does not resolve. It is the
// part of a content check that needs no running engine.
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

class ContentFiles;

class ContentReferenceCheck {
public:
    struct AnimInfo {
        bool loops = false;
    };
    struct StateInfo {
        std::string sound, anim, script;
    };
    struct ObjectInfo {
        std::string header, name, type;
        std::map<std::string, StateInfo> states;  // keys in lower case, as every lookup below
        std::map<std::string, AnimInfo> anims;
        std::set<std::string> sounds, scripts;
        std::map<std::string, std::string> children;  // name -> type
        bool hasPicture = false;
        int width = 0, height = 0;  // the size the object takes from its first frame
    };

    explicit ContentReferenceCheck(ContentFiles& files);
    ~ContentReferenceCheck();

    // Everything below in the order the engine loads it.
    void Run();
    void CheckGlobalLists();
    void CheckScreens();
    void CheckRoleModel();
    void CheckTaskScripts();
    // Message targets found in scripts (screens, guide states), checked once all is loaded.
    void CheckMessageTargets();

    // Each problem reads "content path:line: what is wrong" (line 0 when it is about a file).
    const std::vector<std::string>& Problems() const { return m_problems; }

    // What was found, for checks of the game's own expectations.
    const ObjectInfo* GlobalObject(const std::string& name) const;
    std::vector<const ObjectInfo*> GlobalObjects() const;
    const ObjectInfo* Screen(const std::string& name) const;
    std::vector<std::string> ScreenNames() const;
    std::vector<const ObjectInfo*> AllObjects() const;

private:
    struct Walk;
    std::shared_ptr<ObjectInfo> WalkObject(const std::string& headerPath, const std::string& parentName,
                                           const std::string& from, int fromLine);
    void WalkData(ObjectInfo& obj, const std::string& dataPath, const std::string& parentName,
                  const std::string& from, int fromLine);
    std::vector<std::string> ReadScriptLines(const std::string& path, const Walk* walk);
    void CheckScriptStructure(const std::string& path, const std::vector<std::string>& lines);
    void CheckStatements(const std::string& path, const std::vector<std::string>& lines, const ObjectInfo* obj);
    const std::vector<std::string>* Read(const std::string& contentPath, const std::string& from, int fromLine);
    bool Exists(const std::string& contentPath) const;
    void Problem(const std::string& file, int line, const std::string& message);

    ContentFiles& m_files;
    std::vector<std::string> m_problems;
    std::map<std::string, std::vector<std::string>> m_read;
    std::map<std::string, std::shared_ptr<ObjectInfo>> m_globals, m_screens, m_byHeader;
    std::vector<std::shared_ptr<ObjectInfo>> m_all;
    std::set<std::string> m_globalSounds, m_globalScripts, m_screenList;
    std::map<std::string, std::pair<int, int>> m_globalPictures;  // name -> picture size
    struct Target {
        std::string file, kind, name;
    };
    std::vector<Target> m_targets;
};
