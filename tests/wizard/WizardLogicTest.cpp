/*
 * Drives the launcher's personalisation wizard through button presses and pointer clicks, with a
 * fake desktop standing in for the platform services. The wizard stages are: choosing a photo by a
 * desktop dialog or by the wizard's own chooser, outlining the face on a scrollable photo, nudging
 * the face over the suit, and finishing. The tests check which windows are visible after each
 * step, and the face and figure bitmaps written into the temporary app folder. They also check the
 * personalisation setting and Personalize.txt, which only the last stage may turn on. Before each
 * test the fixture writes the suit and a photo, then loads the launcher logic.
 */
#include <gtest/gtest.h>

#include "launcher/LauncherLayout.h"
#include "launcher/LauncherLogic.h"
#include "platform/dialogs/DesktopFileDialog.h"
#include "render/PhotoFile.h"
#include "shell/PersonFiles.h"
#include "support/TempAppFolder.h"
#include "wizard/BitmapWriter.h"
#include "wizard/FigureComposer.h"
#include "wizard/WizardLayout.h"

using namespace wizard_buttons;

namespace {

constexpr std::uint32_t kSuit = 0x203080;

// The desktop's open-file dialog answers what the test says.
class FakeDesktop : public LauncherServices {
public:
    // Beep and Minimise only record their calls; OpenAddress always reports success.
    void Beep() override { ++beeps; }
    void Minimise(LauncherWindow window) override { minimised.push_back(window); }
    bool OpenAddress(const std::string&) override { return true; }
    FileDialogAnswer AskForPhoto(const std::string& title, const std::vector<FileFilter>& filters,
                                 std::string* path) override {
        askedTitle = title;
        askedFilters = filters.size();
        // The path is written only for a chosen file, so a cancelled or unavailable dialog leaves
        // the caller's string as it was.
        if (answer == FileDialogAnswer::Chosen) *path = chosen;
        return answer;
    }
    // Unavailable by default: tests that never set an answer get the wizard's own file chooser
    // instead of a dialog.
    FileDialogAnswer answer = FileDialogAnswer::Unavailable;
    std::string chosen;
    std::string askedTitle;
    size_t askedFilters = 0;
    int beeps = 0;
    std::vector<LauncherWindow> minimised;
};

// The launcher with the wizard on a temporary app folder that has the suit; the photo is a
// 900 x 700 bitmap of coloured quarters, larger than the outline window, so it scrolls.
class WizardTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Matches the 64 x 96 suit given to ComposeFigure in the end-to-end test, so the written
        // figure can be compared pixel for pixel.
        app.WriteRaw("Info/GlobalReferences/images/person/doctorsuit.bmp", EncodeBitmap(PixelImage(64, 96, kSuit)));
        PixelImage photo(900, 700, 0x00FF00);
        for (int y = 0; y < 700; ++y)
            for (int x = 0; x < 900; ++x)
                if (x < 450 && y < 350) photo.Set(x, y, 0xC08060);
        app.WriteRaw("photos/child.bmp", EncodeBitmap(photo));
        photoPath = (app.Root() / "photos/child.bmp").string();
        // The files must exist before Load, since the logic reads the app folder there.
        logic.Load();
    }
    void Press(LauncherWindow w, int index) {
        // Presses go through the layout's button rectangles, so a changed layout moves where tests
        // click. The ASSERT only ends this helper, not the calling test.
        Rect r = ButtonRect(LayoutOf(w), index);
        ASSERT_GT(r.w, 0) << "no button " << index;
        logic.PointerMoved(w, r.x + r.w / 2, r.y + r.h / 2);
        logic.PointerPressed(w, r.x + r.w / 2, r.y + r.h / 2);
    }
    // Clicks the photo at photo pixel (x, y) as it lies on the window now.
    void ClickPhoto(int x, int y) {
        const WizardLogic& w = logic.Wizard();
        // PhotoLeft and PhotoTop shift with scrolling, so the same photo pixel is hit whatever the
        // scroll. After one step right PhotoLeft is -20, and ClickPhoto(700, 300) presses at
        // window x 680.
        logic.PointerPressed(LauncherWindow::PartitionPicture, w.PhotoLeft() + x, w.PhotoTop() + y);
    }
    std::vector<LauncherWindow> Shown() const {
        std::vector<LauncherWindow> shown;
        // Windows are collected in enum order, so the expected vectors must list them in that
        // order too.
        for (int w = 0; w < kLauncherWindowCount; ++w)
            if (logic.Visible(static_cast<LauncherWindow>(w))) shown.push_back(static_cast<LauncherWindow>(w));
        return shown;
    }
    void ToStageTwo() {
        // Launcher button 3 opens the wizard; the dialog then returns the test photo, and next
        // moves on to outlining.
        Press(LauncherWindow::Launcher, 3);
        desktop.answer = FileDialogAnswer::Chosen;
        desktop.chosen = photoPath;
        Press(LauncherWindow::SelectPicture, kBrowse);
        Press(LauncherWindow::SelectPicture, kNext);
    }
    // A 32 x 32 square inside the skin-coloured quarter.
    void OutlineSquare() {
        // The outline's bounding box is exactly 32 x 32, so the face keeps the photo's pixels
        // unscaled.
        ClickPhoto(100, 100);
        ClickPhoto(132, 100);
        ClickPhoto(132, 132);
        ClickPhoto(100, 132);
    }
    PixelImage ReadPicture(const std::string& relative) {
        RgbPixels rgb;
        std::string error;
        // On a failed read the test is marked failed, and the image comes back with whatever size
        // rgb holds.
        EXPECT_TRUE(ReadBitmapPixels((app.Root() / relative).string(), &rgb, &error)) << error;
        PixelImage image;
        image.width = rgb.width;
        image.height = rgb.height;
        image.pixels = rgb.pixels;
        return image;
    }

    TempAppFolder app;
    FakeDesktop desktop;
    // Declared after app and desktop so that both exist when the logic is built from them; the
    // empty callback does nothing.
    LauncherLogic logic{app.runtime, desktop, [] {}};
    std::string photoPath;
    const std::string kFace = "Info/GlobalReferences/images/person/face.bmp";
    const std::string kFigure = "Info/GlobalReferences/images/person/doctor.bmp";
};

}  // namespace

TEST_F(WizardTest, FromThePersonaliseButtonToTheFinishedFigure) {
    Press(LauncherWindow::Launcher, 3);
    EXPECT_EQ(Shown(), (std::vector<LauncherWindow>{LauncherWindow::RoleModel, LauncherWindow::SelectPicture}));

    desktop.answer = FileDialogAnswer::Chosen;
    desktop.chosen = photoPath;
    Press(LauncherWindow::SelectPicture, kBrowse);
    EXPECT_EQ(desktop.askedTitle, "Personalize Mediko");
    // The count of filters passed to the dialog, not the number of Zenity arguments.
    EXPECT_EQ(desktop.askedFilters, 5u);
    EXPECT_EQ(logic.Wizard().ChosenPath(), photoPath);
    // The preview is the photo scaled down to 160 wide; its top-left corner keeps the skin colour.
    ASSERT_EQ(logic.Wizard().Preview().width, 160);
    EXPECT_EQ(logic.Wizard().Preview().At(10, 10), 0xC08060u);
    EXPECT_EQ(logic.Wizard().PhotoNote(), "child.bmp");

    Press(LauncherWindow::SelectPicture, kNext);
    EXPECT_TRUE(logic.Visible(LauncherWindow::PartitionPicture));
    EXPECT_FALSE(logic.Visible(LauncherWindow::SelectPicture));
    // 900 + 16 > 795: (900 + 16 - 795) / 20 = 6.05; 116 + 700 + 16 > 620: 212 / 20 = 10.6.
    EXPECT_TRUE(logic.Wizard().HScroll().enabled);
    EXPECT_EQ(logic.Wizard().HScroll().max, 6);
    EXPECT_EQ(logic.Wizard().VScroll().max, 11);

    OutlineSquare();
    EXPECT_EQ(logic.Wizard().Outline().Count(), 4);
    // Leaving stage two writes face.bmp, which can be read back before the figure exists.
    Press(LauncherWindow::PartitionPicture, kNext);
    EXPECT_EQ(Shown(), (std::vector<LauncherWindow>{LauncherWindow::RoleModel, LauncherWindow::EditDoctorCursor}));
    PixelImage face = ReadPicture(kFace);
    ASSERT_EQ(face.width, 32);
    EXPECT_EQ(face.At(0, 0), 0xC08060u);
    EXPECT_EQ(face.At(31, 31), 0xC08060u);

    Press(LauncherWindow::EditDoctorCursor, kRight);
    Press(LauncherWindow::EditDoctorCursor, kRight);
    Press(LauncherWindow::EditDoctorCursor, kDown);
    // Two presses right and one down.
    EXPECT_EQ(logic.Wizard().FaceDx(), 2);
    EXPECT_EQ(logic.Wizard().FaceDy(), 1);
    Press(LauncherWindow::EditDoctorCursor, kNext);
    EXPECT_EQ(Shown(), (std::vector<LauncherWindow>{LauncherWindow::RoleModel, LauncherWindow::Done}));
    PixelImage figure = ReadPicture(kFigure);
    ASSERT_EQ(figure.width, 64);
    ASSERT_EQ(figure.height, 128);
    // The wizard's figure must equal ComposeFigure on the same suit, the written face and the
    // nudge.
    EXPECT_EQ(figure.pixels, ComposeFigure(PixelImage(64, 96, kSuit), face, 2, 1).pixels);
    // The face's left edge lands at x 16 + 2 = 18 and its top at y 0 + 1 = 1.
    EXPECT_EQ(figure.At(18, 1), 0xC08060u);     // the face's top left, nudged right 2 and down 1
    EXPECT_EQ(figure.At(17, 1), kKeyColourRGB); // left of it: the background
    EXPECT_EQ(figure.At(0, 40), kSuit);
    // The figure is written, but the setting stays off until finish.
    EXPECT_FALSE(app.runtime.settings.personalization);

    Press(LauncherWindow::Done, kFinish);
    EXPECT_TRUE(app.runtime.settings.personalization);
    EXPECT_EQ(app.Read("Personalize.txt"), "On\r\n");
    EXPECT_EQ(Shown(), (std::vector<LauncherWindow>{LauncherWindow::RoleModel, LauncherWindow::Launcher}));
    // The parent's photo is only read.
    EXPECT_TRUE(app.Exists("photos/child.bmp"));
}

TEST_F(WizardTest, ClosingAnyStageShowsTheLauncherAgainAndOnlyTheLastSetsTheFlag) {
    app.WriteRaw(kFigure, "an earlier figure");
    // Reaching SelectPicture takes previous from stage two, and reaching EditDoctorCursor takes an
    // outline and next. Whichever window is closed, the launcher returns with the setting still
    // off.
    for (auto close : {LauncherWindow::SelectPicture, LauncherWindow::PartitionPicture, LauncherWindow::EditDoctorCursor}) {
        ToStageTwo();
        if (close == LauncherWindow::SelectPicture) {
            Press(LauncherWindow::PartitionPicture, kPrevious);
        } else if (close == LauncherWindow::EditDoctorCursor) {
            OutlineSquare();
            Press(LauncherWindow::PartitionPicture, kNext);
        }
        ASSERT_TRUE(logic.Visible(close));
        Press(close, kClose);
        EXPECT_EQ(Shown(), (std::vector<LauncherWindow>{LauncherWindow::RoleModel, LauncherWindow::Launcher}));
        EXPECT_FALSE(app.runtime.settings.personalization);
    }
    // The earlier figure is never overwritten, because no run got past EditDoctorCursor's next.
    EXPECT_EQ(app.Read(kFigure), "an earlier figure");
    EXPECT_FALSE(app.Exists("Personalize.txt"));

    // The window system closing stage 4 is its close button: the photo is on.
    ToStageTwo();
    OutlineSquare();
    Press(LauncherWindow::PartitionPicture, kNext);
    Press(LauncherWindow::EditDoctorCursor, kNext);
    // Closing the Done window counts as finishing.
    logic.WindowClosed(LauncherWindow::Done);
    EXPECT_TRUE(app.runtime.settings.personalization);
    EXPECT_EQ(app.Read("Personalize.txt"), "On\r\n");
    EXPECT_TRUE(logic.Visible(LauncherWindow::Launcher));
}

TEST_F(WizardTest, UndoResetScrollingAndGoingBack) {
    ToStageTwo();
    ClickPhoto(10, 10);
    ClickPhoto(20, 10);
    // With exactly two points, one undo clears both.
    Press(LauncherWindow::PartitionPicture, kUndo);
    EXPECT_EQ(logic.Wizard().Outline().Count(), 0);  // two points go together

    // Scrolled, a click lands on the same photo pixel as before.
    Rect bar = kHScrollRect;
    // One press of the right arrow scrolls by 20 photo pixels, the same step used for the scroll
    // maxima.
    logic.PointerPressed(LauncherWindow::PartitionPicture, bar.x + bar.w - 4, bar.y + 4);  // right arrow
    EXPECT_EQ(logic.Wizard().HScroll().value, 1);
    EXPECT_EQ(logic.Wizard().PhotoLeft(), -20);
    ClickPhoto(700, 300);
    ASSERT_EQ(logic.Wizard().Outline().Count(), 1);
    EXPECT_EQ(logic.Wizard().Outline().Points()[0], (PhotoPoint{700, 300}));
    bar = kVScrollRect;
    logic.PointerPressed(LauncherWindow::PartitionPicture, bar.x + 4, bar.y + bar.h - 4);  // down arrow
    // Unscrolled, the photo's top rests at kLabelsHeight; one step down lifts it by 20.
    EXPECT_EQ(logic.Wizard().PhotoTop(), kLabelsHeight - 20);
    for (int i = 0; i < 20; ++i) logic.PointerPressed(LauncherWindow::PartitionPicture, bar.x + 4, bar.y + bar.h - 4);
    // Twenty presses exceed the maximum of 11, and the value stops there.
    EXPECT_EQ(logic.Wizard().VScroll().value, logic.Wizard().VScroll().max);  // no further than the end

    // Stage 2's next needs three points.
    Press(LauncherWindow::PartitionPicture, kNext);
    EXPECT_TRUE(logic.Visible(LauncherWindow::PartitionPicture));
    EXPECT_FALSE(logic.Wizard().PartitionNote().empty());
    EXPECT_FALSE(app.Exists(kFace));
    Press(LauncherWindow::PartitionPicture, kReset);
    EXPECT_EQ(logic.Wizard().Outline().Count(), 0);

    // Back to stage 1: the points stay; forward again: they are gone and the photo is at 0, 0.
    ClickPhoto(300, 400);  // where the scrolled photo shows
    // Going back keeps the outline, and next from stage one clears it and returns the photo to its
    // unscrolled place.
    Press(LauncherWindow::PartitionPicture, kPrevious);
    EXPECT_EQ(logic.Wizard().Outline().Count(), 1);
    Press(LauncherWindow::SelectPicture, kNext);
    EXPECT_EQ(logic.Wizard().Outline().Count(), 0);
    EXPECT_EQ(logic.Wizard().PhotoLeft(), 0);

    // Stage 3's previous resets the outline; opening stage 3 again starts at offset 0, 0.
    OutlineSquare();
    Press(LauncherWindow::PartitionPicture, kNext);
    Press(LauncherWindow::EditDoctorCursor, kLeft);
    Press(LauncherWindow::EditDoctorCursor, kUp);
    // Previous from stage three clears the outline, and the nudge starts again at 0, 0 on the next
    // visit.
    Press(LauncherWindow::EditDoctorCursor, kPrevious);
    EXPECT_TRUE(logic.Visible(LauncherWindow::PartitionPicture));
    EXPECT_EQ(logic.Wizard().Outline().Count(), 0);
    OutlineSquare();
    Press(LauncherWindow::PartitionPicture, kNext);
    EXPECT_EQ(logic.Wizard().FaceDx(), 0);
    EXPECT_EQ(logic.Wizard().FaceDy(), 0);
}

TEST_F(WizardTest, AFileThatIsNoPictureLeavesThePreviewEmptyAndSaysWhy) {
    app.WriteRaw("photos/notes.jpg", "shopping list");
    Press(LauncherWindow::Launcher, 3);
    desktop.answer = FileDialogAnswer::Chosen;
    desktop.chosen = (app.Root() / "photos/notes.jpg").string();
    Press(LauncherWindow::SelectPicture, kBrowse);
    // Unreadable content leaves the preview at width 0 and the note names the file; next then
    // refuses, with nothing to outline.
    EXPECT_EQ(logic.Wizard().Preview().width, 0);
    EXPECT_NE(logic.Wizard().PhotoNote().find("notes.jpg"), std::string::npos) << logic.Wizard().PhotoNote();
    Press(LauncherWindow::SelectPicture, kNext);
    EXPECT_TRUE(logic.Visible(LauncherWindow::SelectPicture));  // nothing to outline

    // A cancelled dialog keeps the earlier choice.
    desktop.answer = FileDialogAnswer::Cancelled;
    Press(LauncherWindow::SelectPicture, kBrowse);
    // Cancelling leaves both the chosen path and the file's content as they were.
    EXPECT_EQ(logic.Wizard().ChosenPath(), desktop.chosen);
    EXPECT_EQ(app.Read("photos/notes.jpg"), "shopping list");
}

TEST_F(WizardTest, WithoutADesktopDialogTheOwnChooserFindsThePhotoByClicks) {
    app.WriteRaw("photos/readme.txt", "not a picture");
    std::filesystem::create_directories(app.Root() / "photos/holiday");
    Press(LauncherWindow::Launcher, 3);
    logic.Wizard().SetChooserFolder(app.Root().string());
    // The fake dialog answers Unavailable, so the wizard shows its own chooser in place of
    // SelectPicture.
    Press(LauncherWindow::SelectPicture, kBrowse);  // the fake desktop has no dialog
    EXPECT_EQ(Shown(), (std::vector<LauncherWindow>{LauncherWindow::RoleModel, LauncherWindow::ChooseFile}));
    auto row = [&](const std::string& name) {
        const auto& entries = logic.Wizard().Chooser().Entries();
        for (size_t i = 0; i < entries.size(); ++i)
            if (entries[i].name == name) return static_cast<int>(i) - logic.Wizard().Chooser().FirstRow();
        ADD_FAILURE() << "no row " << name;
        return 0;
    };
    auto clickRow = [&](const std::string& name) {
        int r = row(name);
        // The click lands 30 pixels in and 5 down, inside that row.
        logic.PointerPressed(LauncherWindow::ChooseFile, kFileListRect.x + 30, kFileListRect.y + r * kFileRowHeight + 5);
    };
    clickRow("photos");
    std::vector<std::string> names;
    for (const auto& e : logic.Wizard().Chooser().Entries()) names.push_back(e.name);
    // A folder is listed as "..", then subfolders, then pictures, and the text file is left out.
    EXPECT_EQ(names, (std::vector<std::string>{"..", "holiday", "child.bmp"}));  // no text files
    // Open with nothing selected keeps the chooser open.
    Press(LauncherWindow::ChooseFile, kOpen);  // nothing selected yet
    EXPECT_TRUE(logic.Visible(LauncherWindow::ChooseFile));
    clickRow("child.bmp");
    // Opening the picture returns to SelectPicture with the chooser's path and a 160-wide preview,
    // as with the desktop dialog.
    Press(LauncherWindow::ChooseFile, kOpen);
    EXPECT_EQ(Shown(), (std::vector<LauncherWindow>{LauncherWindow::RoleModel, LauncherWindow::SelectPicture}));
    EXPECT_EQ(logic.Wizard().ChosenPath(), photoPath);
    EXPECT_EQ(logic.Wizard().Preview().width, 160);
}

TEST(DesktopFileDialog, ZenityIsAskedWithTheTitleAndTheFiltersInOrder) {
    std::vector<std::string> args = ZenityArguments("Personalize Mediko", WizardLogic::PhotoFilters());
    // The file-selection flag, then the title, then one --file-filter per filter in "label |
    // patterns" form and in filter order.
    ASSERT_EQ(args.size(), 7u);
    EXPECT_EQ(args[0], "--file-selection");
    EXPECT_EQ(args[1], "--title=Personalize Mediko");
    EXPECT_EQ(args[2],
              "--file-filter=All Image Files (*.jpg, *.jpeg, *.bmp, *.gif) | *.jpg *.jpeg *.bmp *.gif *.png *.JPG "
              "*.JPEG *.BMP *.GIF *.PNG");
    EXPECT_EQ(args[3], "--file-filter=JPEG Files (*.jpg, *.jpeg) | *.jp*g *.JP*G");
    EXPECT_EQ(args[4], "--file-filter=Bitmap Files (*.bmp) | *.bmp *.BMP");
    EXPECT_EQ(args[5], "--file-filter=GIF Files (*.gif) | *.gif *.GIF");
}
