#pragma once
// A small Bobbler in the content formats, written into a TempAppFolder: the play area's header,
// data file (line 6 names the cell file), states and cell file under Info\<screen>\play\, and the
// seven cell data files under Info\<screen>\ (the play area's parent's name). Each cell data file
// gives its cells a different width (good 20, cellNdata 20 + N) so tests can tell them apart.
// A recording parent stands in for the mini-game's screen.
#include <memory>
#include <string>
#include <vector>

#include "arcade/CellObject.h"
#include "arcade/PlayAreaObject_Bob.h"
#include "objects/ObjectContainer.h"
#include "shell/ObjectFactory.h"
#include "support/TempAppFolder.h"

// Records what a play area sends up.
class RecordingParent : public ObjectContainer {
public:
    explicit RecordingParent(std::string name = "bobgame") : m_name(std::move(name)) {}
    void HandleMessage(const std::string& message, GameObject* child, bool verifyMode, bool& /*isValid*/) override {
        messages.push_back(message);
        senders.push_back(child);
        verifyFlags.push_back(verifyMode);
    }
    std::string ContainerName() const override { return m_name; }

    std::string Last() const { return messages.empty() ? std::string() : messages.back(); }
    size_t Count(const std::string& message) const {
        size_t n = 0;
        for (const auto& m : messages) n += m == message;
        return n;
    }

    std::vector<std::string> messages;
    std::vector<GameObject*> senders;
    std::vector<bool> verifyFlags;

private:
    std::string m_name;
};

struct BobblerContent {
    std::string screen = "bobgame";  // the parent's name: cell data files live in Info\<screen>\ .
    // Line 6 of the play area's data file.
    std::string cellFileLine = "<CurrentDirectory>\\cells.txt";
    std::vector<std::string> cellFile = {"bobbler", "3", "1", "<CurrentDirectory>\\list.txt", "-", "-"};
    std::string preferences;
    // Cell data files (as in "\gooddata.txt") left out of the content.
    std::vector<std::string> missing;
    // When given, the script every cell runs on pointer events in its state "default".
    std::vector<std::string> cellScript;

    static int WidthOf(const std::string& dataFile) {
        if (dataFile == "\\gooddata.txt") return 20;
        return 20 + (dataFile[5] - '0');  // "\cellNdata.txt"
    }

    // Writes the files and returns the full name of the play area's header file.
    std::string Write(TempAppFolder& app) const {
        std::string play = "Info/" + screen + "/play/";
        app.Write(play + "header.txt", {"playareabobbler", "bobbler", "1", "0", "800", "600",
                                        "<CurrentDirectory>\\data.txt", "nothing", preferences});
        app.Write(play + "data.txt",
                  {"<CurrentDirectory>\\states.txt", "nothing", "nothing", "nothing", "nothing", cellFileLine});
        app.Write(play + "states.txt", {"default", "nothing", "nothing", "nothing", "0", "0"});
        app.Write(play + "cells.txt", cellFile);

        std::string cells = "Info/" + screen + "/";
        std::string script = cellScript.empty() ? "nothing" : "click";
        app.Write(cells + "cellstates.txt", {"default", "nothing", "still", script, "0", "0",  //
                                             "bad", "nothing", "still", "nothing", "0", "0"});
        app.Write(cells + "cellsounds.txt", {"hit", "<CurrentDirectory>\\hit.wav", "noloop", "-",  //
                                             "owww", "<CurrentDirectory>\\owww.wav", "noloop", "-"});
        if (!cellScript.empty()) {
            app.Write(cells + "cellscripts.txt", {"click", "<CurrentDirectory>\\click.txt", "-"});
            app.Write(cells + "click.txt", cellScript);
        }
        std::string scriptList = cellScript.empty() ? "nothing" : "<CurrentDirectory>\\cellscripts.txt";
        for (std::string file : {"\\gooddata.txt", "\\cell1data.txt", "\\cell2data.txt", "\\cell3data.txt",
                                 "\\cell4data.txt", "\\cell5data.txt", "\\cell6data.txt"}) {
            bool left = false;
            for (const auto& m : missing) left = left || m == file;
            std::string stem = file.substr(1, file.size() - 5);  // "gooddata"
            app.Write(cells + stem + "anim.txt", {"<CurrentDirectory>\\cell.bmp", "<CurrentDirectory>\\" + stem + "frames.txt",
                                                  "still", "100", "nonloop", "nothing", "f1", "statedone"});
            app.Write(cells + stem + "frames.txt", {"f1", "nothing", "stable", "stable", "0", "0",
                                                    std::to_string(WidthOf(file)), "20", "0"});
            if (left) continue;
            app.Write(cells + stem + ".txt", {"<CurrentDirectory>\\cellstates.txt", "<CurrentDirectory>\\" + stem + "anim.txt",
                                              "<CurrentDirectory>\\cellsounds.txt", scriptList, "nothing"});
        }
        return app.App() + "\\Info\\" + screen + "\\play\\header.txt";
    }

    std::shared_ptr<PlayAreaObject_Bob> Create(TempAppFolder& app, ObjectContainer* parent) const {
        return std::dynamic_pointer_cast<PlayAreaObject_Bob>(CreateGameObject(app.runtime, Write(app), parent));
    }
};

// Puts every cell of the play area on a grid, 50 pixels apart, at rest, so that clicks and ticks
// are predictable: cell k of the list at (40 + 50 (k mod 14), 40 + 50 (k div 14)).
inline void LayOut(const PlayAreaObject& area) {
    int k = 0;
    for (const auto& cell : area.Cells()) {
        cell->Setxpos(40 + 50 * (k % 14));
        cell->Setypos(40 + 50 * (k / 14));
        cell->SetHDisposition(0);
        cell->SetVDisposition(0);
        ++k;
    }
}
