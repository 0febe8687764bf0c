// The canvas's files: the saved painting across turning off and a restart, a damaged painting,
// and pen and stamp lists with bad lines or missing pictures.
#include "canvas/CanvasFixture.h"
#include "canvas/PaintingFile.h"

namespace {

using CanvasFiles = CanvasFixture;

// The saved painting's path, relative to the app folder.
const char* kSaved = "Info/GlobalReferences/Canvas/paintcanvas.bmp";

TEST_F(CanvasFiles, ThePaintingIsKeptAcrossTurningOffAndARestart) {
    {
        auto canvas = MakeCanvas();
        canvas->SendMessage("changepen_dot");
        // A click with the dot pen paints red around the pointer.
        canvas->UpdateGameObject(100, 100, "handmouseclick");
        canvas->TurnOff();
        // Turning the canvas off writes the painting to its file.
        ASSERT_TRUE(app.Exists(kSaved));
        // Back on the same screen: the painting is still there.
        canvas->TurnOn();
        EXPECT_EQ(Pixel(*canvas, 100, 100), kRedPaint);
        canvas->TurnOff();
        canvas->Release(true);
    }
    // A restart: the tables and the object are made afresh and the painting read from its file.
    app.runtime.canvasTables.reset();
    auto again = MakeCanvas();
    EXPECT_EQ(Pixel(*again, 100, 100), kRedPaint);
    // The dot is 32 pixels wide, starting 16 to the left of the click: 100 - 16 = 84 is painted,
    // 83 is not, and 32 * 32 pixels are red in all.
    EXPECT_EQ(Pixel(*again, 84, 84), kRedPaint);
    EXPECT_EQ(Pixel(*again, 83, 84), kKeyColour);
    EXPECT_EQ(CountPixels(*again, kRedPaint), 32 * 32);
    for (const auto& pr : app.diag.Problems()) ADD_FAILURE() << FormatProblem(pr);
    // No temporary file is left beside it.
    for (const auto& e : std::filesystem::directory_iterator(app.Root() / "Info/GlobalReferences/Canvas"))
        EXPECT_EQ(e.path().filename().string().find(".tmp"), std::string::npos) << e.path();
}

TEST_F(CanvasFiles, ACanvasNeverShownWritesNoFile) {
    // Created but never turned on, so turning it off has no painting to save.
    auto canvas = std::dynamic_pointer_cast<CanvasObject>(CanvasContent("paintcanvas").Create(app, &top));
    ASSERT_TRUE(canvas);
    canvas->TurnOff();
    EXPECT_FALSE(app.Exists(kSaved));
}

TEST_F(CanvasFiles, ADamagedPaintingIsReportedKeptAsBadAndTheCanvasStartsBlank) {
    TestImage painting(512, 512, RGB{0, 255, 0});
    std::string bytes = EncodeBitmap(painting, 24);
    struct Case {
        const char* what;
        std::string content;
    };
    for (const Case& c : {Case{"cut short", bytes.substr(0, bytes.size() / 2)}, Case{"not a bitmap", "hello"},
                          Case{"empty", ""}}) {
        // Problems are cleared for each case, so each case expects exactly one report.
        app.diag.Clear();
        app.WriteRaw(kSaved, c.content);
        // A ".bad" copy left by the previous case is removed, so the read below sees only this
        // case's bytes.
        std::filesystem::remove(app.Root() / (std::string(kSaved) + ".bad"));
        auto canvas = MakeCanvas();
        EXPECT_EQ(CountPixels(*canvas, kKeyColour), 512 * 512) << c.what;
        ASSERT_EQ(app.diag.Count(), 1u) << c.what;
        EXPECT_EQ(app.diag.Problems()[0].file, PaintingFileName(app.runtime, "paintcanvas")) << c.what;
        // The report names the ".bad" copy that the damaged file was moved to, and the file itself
        // is gone from its own name.
        EXPECT_NE(app.diag.Problems()[0].message.find("paintcanvas.bmp.bad"), std::string::npos)
            << app.diag.Problems()[0].message;
        EXPECT_EQ(app.Read(std::string(kSaved) + ".bad"), c.content) << c.what;
        EXPECT_FALSE(app.Exists(kSaved)) << c.what;
        // The next save writes a sound painting in its place.
        canvas->TurnOff();
        EXPECT_TRUE(app.Exists(kSaved)) << c.what;
        canvas->Release(true);
    }
}

TEST_F(CanvasFiles, APaintingOfAnotherSizeIsReportedAndWhatFitsIsUsed) {
    // The painting is 600 wide and 100 high. Columns up to 511 and rows up to 99 are taken from
    // it, row 100 stays the key colour, and the report gives the size found.
    WritePicture(kSaved, TestImage(600, 100, RGB{0, 255, 0}));
    auto canvas = MakeCanvas();
    EXPECT_EQ(Pixel(*canvas, 511, 99), (RGB{0, 255, 0}));
    EXPECT_EQ(Pixel(*canvas, 0, 100), kKeyColour);
    ASSERT_EQ(app.diag.Count(), 1u);
    EXPECT_NE(app.diag.Problems()[0].message.find("600 x 100"), std::string::npos);
}

class BadPenLists : public CanvasFixture {
protected:
    // PenData lines: 1 names a missing picture, 2 is empty, 3 has only a name, 4 is sound, and 5
    // points at a picture cut short.
    void WritePenTable() override {
        app.Write("Info/GlobalReferences/Buttons/Pens/PenData.txt",
                  {"gone missing.bmp a pen", "", "lonely", "dot dot.bmp round", "broken broken.bmp pen"});
        app.Write("Info/GlobalReferences/Buttons/Stamps/StampData.txt", {"star star.bmp"});
        WritePicture("Info/GlobalReferences/Buttons/Pens/dot.bmp", TestImage(8, 8, RGB{255, 255, 255}));
        app.WriteRaw("Info/GlobalReferences/Buttons/Pens/broken.bmp", "BM cut");
        WritePicture("Info/GlobalReferences/Buttons/Stamps/star.bmp", TestImage(32, 32, RGB{255, 255, 255}));
    }
};

TEST_F(BadPenLists, EachBadLineIsReportedWithItsFileAndLineAndTheOtherPensWork) {
    auto canvas = MakeCanvas();
    const std::string list = app.App() + "\\Info\\GlobalReferences\\Buttons\\Pens\\PenData.txt";
    ASSERT_EQ(app.diag.Count(), 4u);
    // The lines' form is checked as the list is read, their pictures afterwards.
    const int lines[] = {2, 3, 1, 5};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(app.diag.Problems()[size_t(i)].line, lines[i]) << app.diag.Problems()[size_t(i)].message;
        EXPECT_EQ(app.diag.Problems()[size_t(i)].file, list);
    }
    EXPECT_NE(app.diag.Problems()[2].message.find("missing.bmp"), std::string::npos) << app.diag.Problems()[2].message;
    // Only two entries remain in the table, and the sound "dot" becomes the current pen.
    ASSERT_EQ(app.runtime.canvasTables->pens.size(), 2u);
    EXPECT_EQ(canvas->CurrentPen()->m_strName, "dot");
    // An unknown pen name leaves the current pen as it was.
    canvas->SendMessage("changepen_gone");
    EXPECT_EQ(canvas->CurrentPen()->m_strName, "dot");
    canvas->UpdateGameObject(100, 100, "handmouseclick");
    EXPECT_EQ(Pixel(*canvas, 100, 100), kRedPaint);
    canvas->SendMessage("changepen_star");
    EXPECT_TRUE(canvas->CurrentPen()->m_bIsStamp);
}

TEST_F(CanvasFixture, MissingListsLeaveAnEmptyTableAndACanvasThatDrawsNothing) {
    std::filesystem::remove_all(app.Root() / "Info/GlobalReferences/Buttons");
    // The file system's cache is cleared so that it no longer lists the removed folder.
    app.fs->InvalidateCache();
    auto canvas = MakeCanvas();
    // With no lists there is no pen, so a click in edit mode leaves all 512 * 512 pixels in the
    // key colour.
    EXPECT_EQ(canvas->CurrentPen(), nullptr);
    canvas->SendMessage("EditOn");
    canvas->UpdateGameObject(100, 100, "handmouseclick");
    EXPECT_EQ(CountPixels(*canvas, kKeyColour), 512 * 512);
    EXPECT_EQ(app.boxes.Shown().size(), 2u);  // "File ... not found" for each list
}

}  // namespace
