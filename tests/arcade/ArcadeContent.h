#pragma once
// Small Breaker and Shooter games in the content formats, written into a TempAppFolder: the play
// area's header, data file (line 6 names the cell file), states and cell file under
// Info\<screen>\play\, and the pieces' data files under Info\<screen>\ (the play area's parent's
// name). Every piece is a plain rectangle of its own size, states "default" and "bad", sounds
// "hit", "bounce" and "fire".
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "arcade/BobblerContent.h"
#include "arcade/PlayAreaObject_Bkr.h"
#include "arcade/PlayAreaObject_Shtr.h"

struct PieceSize {
    int width;
    int height;
};

// One piece's data file <Info\screen\stem.txt> and its animation and frames.
inline void WritePiece(TempAppFolder& app, const std::string& screen, const std::string& stem, PieceSize size,
                       bool picture = true) {
    std::string dir = "Info/" + screen + "/";
    app.Write(dir + "piecestates.txt", {"default", "nothing", "still", "nothing", "0", "0",  //
                                        "bad", "nothing", "spent", "nothing", "0", "0"});
    app.Write(dir + "piecesounds.txt", {"hit", "<CurrentDirectory>\\hit.wav", "noloop", "-",        //
                                        "bounce", "<CurrentDirectory>\\bounce.wav", "noloop", "-",  //
                                        "fire", "<CurrentDirectory>\\fire.wav", "noloop", "-"});
    app.Write(dir + stem + "anim.txt", {picture ? "<CurrentDirectory>\\piece.bmp" : "nothing",
                                        "<CurrentDirectory>\\" + stem + "frames.txt",  //
                                        "still", "100", "nonloop", "nothing", "f1", "statedone",  //
                                        "spent", "100", "nonloop", "nothing", "f1", "statedone"});
    app.Write(dir + stem + "frames.txt", {"f1", "nothing", "stable", "stable", "0", "0", std::to_string(size.width),
                                          std::to_string(size.height), "0"});
    app.Write(dir + stem + ".txt", {"<CurrentDirectory>\\piecestates.txt", "<CurrentDirectory>\\" + stem + "anim.txt",
                                    "<CurrentDirectory>\\piecesounds.txt", "nothing", "nothing"});
}

// The play area itself; returns the full name of its header file.
inline std::string WritePlayArea(TempAppFolder& app, const std::string& screen, const std::string& type,
                                 const std::string& name, const std::vector<std::string>& cellFile) {
    std::string play = "Info/" + screen + "/play/";
    app.Write(play + "header.txt", {type, name, "1", "0", "800", "600", "<CurrentDirectory>\\data.txt", "nothing", ""});
    app.Write(play + "data.txt", {"<CurrentDirectory>\\states.txt", "nothing", "nothing", "nothing", "nothing",
                                  "<CurrentDirectory>\\cells.txt"});
    app.Write(play + "states.txt", {"default", "nothing", "nothing", "nothing", "0", "0"});
    app.Write(play + "cells.txt", cellFile);
    return app.App() + "\\Info\\" + screen + "\\play\\header.txt";
}

// Cells 40 x 20 (cellN: 40 + N wide, so tests can tell the files apart), a 10 x 10 ball and a
// 100 x 20 paddle.
struct BreakerContent {
    std::string screen = "bkrgame";
    std::vector<std::string> missing;     // data files ("cell3data", "balldata") left out
    std::vector<std::string> noPicture;   // data files whose animation names no picture

    static int CellWidth(const std::string& dataFile) { return 40 + (dataFile[5] - '0'); }  // "\cellNdata.txt"

    std::shared_ptr<PlayAreaObject_Bkr> Create(TempAppFolder& app, ObjectContainer* parent) const {
        std::map<std::string, PieceSize> pieces = {{"balldata", {10, 10}}, {"paddledata", {100, 20}}};
        for (int n = 1; n <= 5; ++n) pieces["cell" + std::to_string(n) + "data"] = {40 + n, 20};
        for (const auto& [stem, size] : pieces) {
            bool left = false, bare = false;
            for (const auto& m : missing) left = left || m == stem;
            for (const auto& m : noPicture) bare = bare || m == stem;
            if (!left) WritePiece(app, screen, stem, size, !bare);
        }
        std::string header = WritePlayArea(app, screen, "playareablinker", "breaker", {"breaker", "32", "1", "nothing", "-", "-"});
        return std::dynamic_pointer_cast<PlayAreaObject_Bkr>(CreateGameObject(app.runtime, header, parent));
    }
};

// The player's ship 60 x 20, enemies 40 x 30 (cell2) and 50 x 30 (cell3), a shot 4 x 10; the
// formations file with the given text.
struct ShooterContent {
    std::string screen = "shtgame";
    std::vector<std::string> list = {"\\Info\\shtgame\\player.txt", "\\Info\\shtgame\\enemya.txt",
                                     "\\Info\\shtgame\\enemyb.txt", "\\Info\\shtgame\\shot.txt"};
    std::vector<std::string> formations = {"100 100 200 100 *"};
    bool writeFormations = true;

    std::shared_ptr<PlayAreaObject_Shtr> Create(TempAppFolder& app, ObjectContainer* parent) const {
        WritePiece(app, screen, "player", {60, 20});
        WritePiece(app, screen, "enemya", {40, 30});
        WritePiece(app, screen, "enemyb", {50, 30});
        WritePiece(app, screen, "shot", {4, 10});
        app.Write("Info/" + screen + "/play/list.txt", list);
        if (writeFormations) app.Write("Info/shooterdata.txt", formations);
        std::string header = WritePlayArea(app, screen, "playareashooter", "shooter",
                                           {"shooter", "10", "1", "<CurrentDirectory>\\list.txt", "-", "-"});
        return std::dynamic_pointer_cast<PlayAreaObject_Shtr>(CreateGameObject(app.runtime, header, parent));
    }
};
