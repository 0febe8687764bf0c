#pragma once
// Content fixtures for object tests: builds the files of one object (header, data file, states,
// animation, frames, sound states, scripts, children) in a TempAppFolder, and a recording stand-in
// for the logic layer at the top of the tree.
#include <optional>
#include <string>
#include <vector>

#include "objects/GameObject.h"
#include "objects/ObjectContainer.h"
#include "shell/ObjectFactory.h"
#include "support/TempAppFolder.h"

inline std::vector<std::string> StateLines(const std::string& name, const std::string& sound,
                                           const std::string& animation, const std::string& script) {
    return {name, sound, animation, script, "0", "0"};
}

inline std::vector<std::string> FrameLines(const std::string& name, const std::string& region, const std::string& h,
                                           const std::string& v, int tx, int ty, int w, int hgt) {
    return {name, region, h, v, std::to_string(tx), std::to_string(ty), std::to_string(w), std::to_string(hgt), "0"};
}

inline std::vector<std::string> AnimationLines(const std::string& name, int interval, const std::string& loopWord,
                                               const std::vector<std::string>& frameSets) {
    std::vector<std::string> out{name, std::to_string(interval), loopWord, "nothing"};
    out.insert(out.end(), frameSets.begin(), frameSets.end());
    out.push_back("statedone");
    return out;
}

inline std::vector<std::string> Join(std::initializer_list<std::vector<std::string>> parts) {
    std::vector<std::string> out;
    for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

// The files of one object in Info/T/<name>/. Empty lists give "nothing" on the data-file line.
struct ObjectContent {
    std::string name;
    std::string type = "button";
    std::vector<std::string> states;
    bool animationFile = true;
    std::string picture = "<CurrentDirectory>\\pic.bmp";
    std::vector<std::string> frames;
    std::vector<std::string> animations;
    std::vector<std::string> sounds;
    std::vector<std::string> scripts;           // script list records
    std::vector<std::string> children;          // children-file lines
    bool childrenFile = false;
    std::string preferences;
    std::string dataLine5 = "nothing";  // line 5 of the data file (a screen's "randomhotspot")

    std::string Folder() const { return "Info/T/" + name + "/"; }
    std::string ContentFolder() const { return "\\Info\\T\\" + name + "\\"; }
    // Writes the files and returns the header file's full name.
    std::string Write(TempAppFolder& app) const {
        auto line = [&](bool present, const char* file) {
            return present ? std::string("<CurrentDirectory>\\") + file : std::string("nothing");
        };
        app.Write(Folder() + "data.txt", {line(!states.empty(), "states.txt"), line(animationFile, "anim.txt"),
                                          line(!sounds.empty(), "sounds.txt"), line(!scripts.empty(), "scripts.txt"),
                                          dataLine5});
        if (!states.empty()) app.Write(Folder() + "states.txt", states);
        if (animationFile) {
            std::vector<std::string> anim{picture, "<CurrentDirectory>\\frames.txt"};
            anim.insert(anim.end(), animations.begin(), animations.end());
            app.Write(Folder() + "anim.txt", anim);
            app.Write(Folder() + "frames.txt", frames);
        }
        if (!sounds.empty()) app.Write(Folder() + "sounds.txt", sounds);
        if (!scripts.empty()) app.Write(Folder() + "scripts.txt", scripts);
        bool hasChildren = childrenFile || !children.empty();
        if (hasChildren) app.Write(Folder() + "children.txt", children);
        app.Write(Folder() + "header.txt", {type, name, "1", "0", "0", "0", "<CurrentDirectory>\\data.txt",
                                            hasChildren ? "<CurrentDirectory>\\children.txt" : "nothing",
                                            preferences});
        return app.App() + ContentFolder() + "header.txt";
    }
    GameObjectPtr Create(TempAppFolder& app, ObjectContainer* parent = nullptr) const {
        return CreateGameObject(app.runtime, Write(app), parent);
    }
};

// A one-frame object of the given size at (x, y) with a default state showing it.
inline ObjectContent SimpleObject(const std::string& name, int w, int h, const std::string& script = "nothing") {
    ObjectContent c;
    c.name = name;
    c.states = StateLines("default", "nothing", "still", script);
    c.frames = FrameLines("f1", "nothing", "stable", "stable", 0, 0, w, h);
    c.animations = AnimationLines("still", 100, "nonloop", {"f1"});
    return c;
}

// The top of a tree in tests: records every message that reaches it.
class RecordingLogicLayer : public ObjectContainer {
public:
    void HandleMessage(const std::string& message, GameObject* child, bool verifyMode, bool& isValid) override {
        messages.push_back(message);
        senders.push_back(child);
        if (verifyMode && validAnswer) isValid = *validAnswer;
    }
    bool IsLogicLayer() const override { return true; }
    std::string ContainerName() const override { return "GameLogic"; }

    std::vector<std::string> messages;
    std::vector<GameObject*> senders;
    std::optional<bool> validAnswer;  // the answer to verification, if any
};
