/*
 * Builds a puzzle board's content files in a TempAppFolder and creates the board from them.
 * TestPiece values go through PieceBlock into lines. PuzzleFileLines joins the blocks under a
 * header. WritePuzzleBoard writes that puzzle file beside the shared piece data, the board's
 * header, data, states and sound files. LoadPuzzleBoard writes everything and creates the board
 * through the object factory. Each board written rewrites the shared piece data files.
 */
#pragma once
// A puzzle board in the content formats, written into a TempAppFolder: the board's header and
// data file under Info\lab\board\ (line 6 names the puzzle file), its "highlight2" sound, and
// the shared piece data file under Info\GlobalReferences\puzzlepieces\ with one state per kind.
// Every piece is 48 x 48 (frame "body"); the frames "blue", "red" and "yellow" are 16 x 16
// layers drawn at the piece's centre.
#include <string>
#include <vector>

#include "arcade/BobblerContent.h"
#include "puzzle/MasterPuzzlePiece.h"
#include "puzzle/PuzzleObject.h"
#include "render/BitmapBytes.h"
#include "shell/ObjectFactory.h"
#include "support/TempAppFolder.h"
#include "support/TestSounds.h"

// One piece block of a puzzle file.
struct TestPiece {
    // Unless given, a piece has no velocity, is fixed, is solid, has no layers and has the
    // sub-type "none".
    TestPiece(std::string k, int c, int r, int velocityX = 0, int velocityY = 0, bool m = false, std::string s = "solid",
              std::vector<std::string> l = {}, std::string sub = "none")
        : kind(std::move(k)), column(c), row(r), vx(velocityX), vy(velocityY), movable(m), state(std::move(s)),
          layers(std::move(l)), subType(std::move(sub)) {}
    std::string kind;
    int column = 0, row = 0;
    int vx = 0, vy = 0;
    bool movable = false;
    std::string state = "solid";
    std::vector<std::string> layers;
    std::string subType = "none";
};

inline std::vector<std::string> PieceBlock(const TestPiece& p) {
    std::vector<std::string> b = {"piece",
                                  "-",
                                  p.kind,
                                  std::to_string(p.vx),
                                  std::to_string(p.vy),
                                  "0",
                                  "0",
                                  "1",
                                  p.movable ? "True" : "False",
                                  "0",
                                  "0",
                                  std::to_string(p.column),
                                  std::to_string(p.row),
                                  "20",
                                  p.state,
                                  "True",
                                  p.subType,
                                  "0",
                                  "0",
                                  "tag",
                                  "-"};
    // Layers are written in order and duplicates are kept, so a doubled layer reaches the loader.
    for (const auto& l : p.layers) b.push_back(l);
    b.push_back("endlayers");
    b.push_back("-");
    return b;
}

// Header (active area rows x columns) and the blocks, ended by "endobjectdefinitions".
inline std::vector<std::string> PuzzleFileLines(const std::vector<TestPiece>& pieces, int rows = 8, int columns = 12) {
    std::vector<std::string> lines = {"puzzle", "-", std::to_string(rows), std::to_string(columns), "-", "-"};
    for (const auto& p : pieces)
        for (auto& l : PieceBlock(p)) lines.push_back(l);
    lines.push_back("end");
    lines.push_back("endobjectdefinitions");
    return lines;
}

inline const std::vector<std::string>& AllPieceKinds() {
    // Every kind gets a record in piecestates.txt. A kind not in this list, such as "teleporter",
    // is unknown to the loader.
    static const std::vector<std::string> kinds = {
        "matter", "light", "lpipe", "reverselpipe", "spipe", "leftmirror", "rightmirror",
        "solidtoliquidpipe", "liquidtogaspipe", "gastoliquidpipe", "liquidtosolidpipe", "solidobstacle",
        "solidliquidobstacle", "allobstacle", "obstacle", "obstaclerock", "BlueBlocker", "YellowBlocker",
        "RedBlocker", "AllBlocker", "BlueAdder", "BlueSubtractor", "YellowAdder", "YellowSubtractor", "RedAdder",
        "RedSubtractor", "goal", "bluefilter", "redfilter", "bluefactory", "redfactory", "yellowfactory"};
    return kinds;
}

// Writes the piece data and a board named boardName whose puzzle file has these lines; returns
// the board header's full name.
inline std::string WritePuzzleBoard(TempAppFolder& app, const std::vector<std::string>& puzzleFile,
                                    const std::string& boardName = "Puzzle3", const std::string& dir = "board") {
    std::string pieces = "Info/GlobalReferences/puzzlepieces/";
    // Six-line records: name, "nothing", the animation "still", "nothing", 0, 0. A "default"
    // record comes first.
    std::vector<std::string> states = {"default", "nothing", "still", "nothing", "0", "0"};
    for (const auto& k : AllPieceKinds())
        for (const std::string& l : {k, std::string("nothing"), std::string("still"), std::string("nothing"),
                                     std::string("0"), std::string("0")})
            states.push_back(l);
    app.Write(pieces + "piecestates.txt", states);
    app.Write(pieces + "pieceanim.txt", {"<CurrentDirectory>\\pieces.bmp", "<CurrentDirectory>\\pieceframes.txt",
                                         "still", "100", "nonloop", "nothing", "body", "statedone"});
    // Nine-line frame records: name, "nothing", two offsets, x, y, width, height, 0. "body" covers
    // the image's first 48 x 48 pixels.
    std::vector<std::string> frames = {"body", "nothing", "stable", "stable", "0", "0", "48", "48", "0"};
    int x = 48;
    // The layer frames sit side by side at x 48, 64 and 80, matching the coloured squares painted
    // below.
    for (const char* layer : {"blue", "red", "yellow"}) {
        for (const std::string& l : {std::string(layer), std::string("nothing"), std::string("stable+16"),
                                     std::string("stable+16"), std::to_string(x), std::string("0"), std::string("16"),
                                     std::string("16"), std::string("0")})
            frames.push_back(l);
        x += 16;
    }
    app.Write(pieces + "pieceframes.txt", frames);
    // 96 x 48 grey, with a 16 x 16 blue, red and yellow square in the top row at the layer frames'
    // positions.
    TestImage image(96, 48, RGB{90, 90, 90});
    for (int y = 0; y < 16; ++y)
        for (int i = 0; i < 16; ++i) {
            image.At(48 + i, y) = RGB{0, 0, 255};
            image.At(64 + i, y) = RGB{255, 0, 0};
            image.At(80 + i, y) = RGB{255, 255, 0};
        }
    app.WriteRaw(pieces + "pieces.bmp", EncodeBitmap(image, 24));
    app.Write(pieces + "piecedata.txt",
              {"<CurrentDirectory>\\piecestates.txt", "<CurrentDirectory>\\pieceanim.txt", "nothing", "nothing", "nothing"});

    std::string board = "Info/lab/" + dir + "/";
    app.Write(board + "header.txt",
              {"puzzle", boardName, "0", "0", "800", "600", "<CurrentDirectory>\\data.txt", "nothing", ""});
    app.Write(board + "data.txt", {"<CurrentDirectory>\\states.txt", "nothing", "<CurrentDirectory>\\sounds.txt",
                                   "nothing", "nothing", "<CurrentDirectory>\\puzzle.txt"});
    app.Write(board + "states.txt", {"default", "nothing", "nothing", "nothing", "0", "0"});
    app.Write(board + "sounds.txt", {"highlight2", "<CurrentDirectory>\\highlight2.wav", "nothing", "nothing"});
    app.Write(board + "puzzle.txt", puzzleFile);
    WriteTone(app.Root() / (board + "highlight2.wav"), {{0.05, 0.2f}});
    // The return is a backslash path under app.App(), as CreateGameObject is given it.
    return app.App() + "\\Info\\lab\\" + dir + "\\header.txt";
}

inline std::shared_ptr<PuzzleObject> LoadPuzzleBoard(TempAppFolder& app, ObjectContainer* parent,
                                                      const std::vector<std::string>& puzzleFile,
                                                      const std::string& boardName = "Puzzle3",
                                                      const std::string& dir = "board") {
    std::string header = WritePuzzleBoard(app, puzzleFile, boardName, dir);
    // The result is null if the factory makes nothing or makes an object that is not a
    // PuzzleObject.
    return std::dynamic_pointer_cast<PuzzleObject>(CreateGameObject(app.runtime, header, parent));
}
