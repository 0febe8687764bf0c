// The pie menu: its children on the circle, and questions added to the menus' children files
// (once, whole even when the write fails, shown by the next load and by the menu that asked).
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "objects/ObjectContent.h"
#include "widgets/PieMenuFiles.h"
#include "widgets/PieMenuObject.h"
#include "widgets/QuestionLists.h"

namespace {

const char* kPuzzleMenuFile = "Info/GlobalReferences/piemenus/puzzlemenu/piemenuchildren.txt";
const char* kMatterMenuFile = "Info/GlobalReferences/piemenus/mattermenu/piemenuchildren.txt";

// A question object at Info/T/<name>/header.txt.
std::string WriteQuestion(TempAppFolder& app, const std::string& name) {
    ObjectContent q = SimpleObject(name, 40, 40);
    q.type = "questionobject";
    q.Write(app);
    return "\\Info\\T\\" + name + "\\header.txt";
}

// A pie menu reading the puzzle menu's children file.
std::string WritePuzzleMenu(TempAppFolder& app) {
    ObjectContent m = SimpleObject("quizwheel", 60, 60);
    m.type = "piemenu";
    m.Write(app);
    app.Write(m.Folder() + "header.txt", {"piemenu", "quizwheel", "1", "0", "0", "0", "<CurrentDirectory>\\data.txt",
                                          "<GlobalDirectory>\\piemenus\\puzzlemenu\\piemenuchildren.txt", ""});
    return app.App() + m.ContentFolder() + "header.txt";
}

std::vector<std::string> ChildNames(GameObject& obj) {
    std::vector<std::string> out;
    for (const auto& c : obj.Children().Items()) out.push_back(c->ObjectName());
    return out;
}

class PieMenuFilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        first = WriteQuestion(app, "gearquestion");
        second = WriteQuestion(app, "finquestion");
        third = WriteQuestion(app, "fuelquestion");
        app.Write(kPuzzleMenuFile, {first});
        app.Write("Info/questionlist.txt", {"gears puzzle " + second, "gears matter " + third,
                                            "fins puzzle " + second, "stars planets " + third});
        LoadQuestionList(app.runtime, kQuestionListFile);
        ASSERT_EQ(app.diag.Count(), 0u);
    }
    TempAppFolder app;
    std::string first, second, third;
};

}  // namespace

TEST(PieMenuLayout, ChildrenSitOnTheCircleForOneToEightChildren) {
    // Angles use 3.14: with three children the second and third differ by one pixel in x.
    const std::vector<std::vector<PiePosition>> expected = {
        {{75, 0}},
        {{75, 0}, {-75, 0}},
        {{75, 0}, {-37, 65}, {-38, -65}},
        {{75, 0}, {0, 75}, {-75, 0}, {0, -75}},
        {{75, 0}, {23, 71}, {-61, 44}, {-61, -44}, {23, -71}},
        {{75, 0}, {38, 65}, {-37, 65}, {-75, 0}, {-38, -65}, {37, -65}},
        {{75, 0}, {47, 59}, {-17, 73}, {-68, 33}, {-68, -32}, {-17, -73}, {47, -59}},
        {{75, 0}, {53, 53}, {0, 75}, {-53, 53}, {-75, 0}, {-53, -53}, {0, -75}, {53, -53}},
    };
    for (int n = 1; n <= 8; ++n) {
        SCOPED_TRACE(n);
        auto got = PieMenuPositions(n);
        const auto& want = expected[static_cast<size_t>(n) - 1];
        ASSERT_EQ(got.size(), want.size());
        for (size_t k = 0; k < got.size(); ++k) {
            EXPECT_EQ(got[k].x, want[k].x) << "child " << k;
            EXPECT_EQ(got[k].y, want[k].y) << "child " << k;
        }
    }
    EXPECT_TRUE(PieMenuPositions(0).empty());
}

TEST(PieMenu, SettingYposLaysTheChildrenOutAndXposOnlyMoves) {
    TempAppFolder app;
    std::vector<std::string> lines;
    for (int i = 0; i < 4; ++i) lines.push_back(WriteQuestion(app, "q" + std::to_string(i)) + " xpos_5 ypos_5");
    app.Write(kPuzzleMenuFile, lines);
    auto menu = CreateGameObject(app.runtime, WritePuzzleMenu(app), nullptr);
    ASSERT_TRUE(menu);
    ASSERT_EQ(menu->Children().Size(), 4u);
    // Loading alone leaves the children where their lines put them.
    EXPECT_EQ(menu->Children().At(1)->xpos(), 5);
    menu->Setxpos(400);
    EXPECT_EQ(menu->xpos(), 400);
    EXPECT_EQ(menu->Children().At(1)->xpos(), 5);
    menu->Setypos(300);
    EXPECT_EQ(menu->ypos(), 300);
    const PiePosition want[] = {{75, 0}, {0, 75}, {-75, 0}, {0, -75}};
    for (size_t k = 0; k < 4; ++k) {
        EXPECT_EQ(menu->Children().At(k)->xpos(), want[k].x);
        EXPECT_EQ(menu->Children().At(k)->ypos(), want[k].y);
    }
}

TEST(PieMenu, AChildrenFileLineWithAPositionLaysTheMenuOut) {
    TempAppFolder app;
    app.Write(kPuzzleMenuFile, {WriteQuestion(app, "only")});
    std::string menuHeader = WritePuzzleMenu(app);
    ObjectContent screen;
    screen.name = "bay";
    screen.type = "hall";
    screen.states = StateLines("default", "nothing", "nothing", "nothing");
    screen.animationFile = false;
    screen.children = {"\\Info\\T\\quizwheel\\header.txt xpos_600 ypos_250"};
    auto bay = screen.Create(app);
    ASSERT_TRUE(bay);
    GameObject& menu = **bay->Children().Find("quizwheel");
    EXPECT_EQ(menu.xpos(), 600);
    EXPECT_EQ(menu.Children().At(0)->xpos(), 75);
    EXPECT_EQ(menu.Children().At(0)->ypos(), 0);
    (void)menuHeader;
}

TEST_F(PieMenuFilesTest, FileHasLineTrimsAndIgnoresCase) {
    app.Write("Info/lines.txt", {"  \\Info\\T\\A.txt  ", "other"});
    std::string f = app.App() + "\\Info\\lines.txt";
    EXPECT_TRUE(FileHasLine(*app.files, f, "\\info\\t\\a.TXT"));
    EXPECT_TRUE(FileHasLine(*app.files, f, " other\t"));
    EXPECT_FALSE(FileHasLine(*app.files, f, "\\Info\\T\\A"));
    EXPECT_FALSE(FileHasLine(*app.files, app.App() + "\\Info\\none.txt", "other"));
    EXPECT_EQ(app.boxes.Shown().size(), 0u);  // a missing file is no message
}

TEST_F(PieMenuFilesTest, AddingAppendsEachQuestionOnceToItsMenusFile) {
    auto added = AddToPieMenu(app.runtime, "GEARS");
    ASSERT_EQ(added.size(), 2u);
    EXPECT_EQ(added[0].childrenFile, "\\Info\\GlobalReferences\\piemenus\\puzzlemenu\\piemenuchildren.txt");
    EXPECT_EQ(app.Read(kPuzzleMenuFile), first + "\r\n" + second + "\r\n");
    EXPECT_EQ(app.Read(kMatterMenuFile), third + "\r\n");  // a menu file that did not exist yet

    // Again, and through another puzzle naming the same question: nothing more.
    EXPECT_TRUE(AddToPieMenu(app.runtime, "gears").empty());
    EXPECT_TRUE(AddToPieMenu(app.runtime, "fins").empty());
    EXPECT_EQ(app.Read(kPuzzleMenuFile), first + "\r\n" + second + "\r\n");
    EXPECT_EQ(app.Read(kMatterMenuFile), third + "\r\n");
    // A puzzle with no entries changes nothing.
    EXPECT_TRUE(AddToPieMenu(app.runtime, "comets").empty());
    EXPECT_EQ(app.diag.Count(), 0u);
}

TEST_F(PieMenuFilesTest, AnEntryForNoPieMenuIsReportedAtItsLine) {
    EXPECT_TRUE(AddToPieMenu(app.runtime, "stars").empty());
    ASSERT_EQ(app.diag.Count(), 1u);
    EXPECT_EQ(app.diag.Problems()[0].file, app.App() + "\\Info\\questionlist.txt");
    EXPECT_EQ(app.diag.Problems()[0].line, 4);
    EXPECT_NE(app.diag.Problems()[0].message.find("planets"), std::string::npos);
}

TEST_F(PieMenuFilesTest, AWriteThatFailsHalfwayLeavesTheFileWhole) {
    // The new text goes to a temporary file beside the menu's file; make that file the full
    // device, so the write runs out of room part of the way through.
    auto target = app.Root() / kPuzzleMenuFile;
    std::string before = app.Read(kPuzzleMenuFile);
    auto temporary = target;
    temporary += ".tmp" + std::to_string(::getpid());
    std::filesystem::create_symlink("/dev/full", temporary);

    auto added = AddToPieMenu(app.runtime, "fins");
    EXPECT_TRUE(added.empty());
    EXPECT_EQ(app.Read(kPuzzleMenuFile), before);
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(temporary)));
    // Reported with the children file and the list's line; play goes on.
    bool namesList = false, namesMenuFile = false;
    for (const auto& p : app.diag.Problems()) {
        if (p.file == app.App() + "\\Info\\questionlist.txt" && p.line == 3 &&
            p.message.find("piemenuchildren.txt") != std::string::npos)
            namesList = true;
        if (p.file.find("piemenuchildren.txt") != std::string::npos) namesMenuFile = true;
    }
    EXPECT_TRUE(namesList);
    EXPECT_TRUE(namesMenuFile);

    // The next try, with room to write, adds the line once.
    ASSERT_EQ(AddToPieMenu(app.runtime, "fins").size(), 1u);
    EXPECT_EQ(app.Read(kPuzzleMenuFile), before + second + "\r\n");
}

TEST_F(PieMenuFilesTest, AChildrenFileThatCannotBeWrittenIsReported) {
    // The matter menu's file is a folder: nothing can be written there.
    std::filesystem::create_directories(app.Root() / kMatterMenuFile);
    app.fs->InvalidateCache();
    auto added = AddToPieMenu(app.runtime, "gears");
    ASSERT_EQ(added.size(), 1u);  // the puzzle menu's question still goes in
    EXPECT_TRUE(std::filesystem::is_directory(app.Root() / kMatterMenuFile));
    bool reported = false;
    for (const auto& p : app.diag.Problems())
        if (p.line == 2 && p.message.find("mattermenu") != std::string::npos) reported = true;
    EXPECT_TRUE(reported);
}

TEST_F(PieMenuFilesTest, WithoutAQuestionListNothingIsAddedAndThatIsSaid) {
    TempAppFolder fresh;
    EXPECT_TRUE(AddToPieMenu(fresh.runtime, "gears").empty());
    ASSERT_EQ(fresh.diag.Count(), 1u);
    EXPECT_NE(fresh.diag.Problems()[0].file.find("questionlist.txt"), std::string::npos);
}

TEST_F(PieMenuFilesTest, TheNextLoadShowsTheItemAndTheAskingMenuShowsItAtOnce) {
    auto menu = CreateGameObject(app.runtime, WritePuzzleMenu(app), nullptr);
    ASSERT_TRUE(menu);
    menu->Setypos(200);
    menu->TurnOn();
    EXPECT_EQ(ChildNames(*menu), (std::vector<std::string>{"gearquestion"}));

    menu->SendMessage("addtopiemenu_fins");
    // The menu that asked has the new item, on the circle, turned on with it.
    EXPECT_EQ(ChildNames(*menu), (std::vector<std::string>{"gearquestion", "finquestion"}));
    EXPECT_EQ(menu->Children().At(1)->xpos(), -75);
    EXPECT_TRUE(menu->Children().At(1)->ObjectOn());
    menu->SendMessage("addtopiemenu_fins");
    EXPECT_EQ(menu->Children().Size(), 2u);

    // A menu loaded afterwards reads the grown file.
    auto next = CreateGameObject(app.runtime, WritePuzzleMenu(app), nullptr);
    EXPECT_EQ(ChildNames(*next), (std::vector<std::string>{"gearquestion", "finquestion"}));
    EXPECT_EQ(app.diag.Count(), 0u);

    // While checking content, the message is only judged.
    bool valid = false;
    menu->HandleMessage("addtopiemenu_gears", nullptr, true, valid);
    EXPECT_TRUE(valid);
    EXPECT_EQ(app.Read(kMatterMenuFile), "");
}
