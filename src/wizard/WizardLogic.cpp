/*
 * Runs the photo wizard's four stages as launcher windows. PressButton, PointerPressed and
 * WindowClosed route input by window to stage handlers, which hide one window and show the next
 * through the show callback. Stage 1 reads the chosen photo into m_photo and a preview, and stage
 * 2 sizes the scroll bars in LoadImage and collects outline points in photo coordinates.
 * MakeTheFace writes the cut face to the person face file, CompositePicture reads it back with the
 * suit to build the figure, and EditNext writes that figure out. Finish sets the personalization
 * setting and saves it, and each state change bumps the revision that Revision reports.
 */
#include "wizard/WizardLogic.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "launcher/LauncherLayout.h"
#include "launcher/LauncherLogic.h"
#include "platform/FileSystem.h"
#include "render/PhotoFile.h"
#include "shell/ContentFiles.h"
#include "shell/PersonFiles.h"
#include "shell/Runtime.h"
#include "shell/SettingsFiles.h"
#include "wizard/BitmapWriter.h"
#include "wizard/FaceCutter.h"
#include "wizard/FigureComposer.h"
#include "wizard/WizardLayout.h"

using namespace wizard_buttons;

namespace {

// Title of the system open-file dialog that Browse asks for.
constexpr const char* kDialogTitle = "Personalize Mediko";

// Moves the decoded pixel buffer into the image instead of copying it, so rgb's pixels are not to
// be used afterwards.
PixelImage FromRgb(RgbPixels&& rgb) {
    PixelImage image;
    image.width = rgb.width;
    image.height = rgb.height;
    image.pixels = std::move(rgb.pixels);
    return image;
}

// std::nearbyint follows the current rounding mode; in the default mode halves go to the even
// neighbour, so 2.5 gives 2 and 3.5 gives 4.
int RoundEven(double v) { return static_cast<int>(std::nearbyint(v)); }

// A click on a scroll bar: the arrows at its ends step by one, the track between them jumps
// to the place clicked.
int ScrollClick(const ScrollBarState& bar, int along, int start, int length) {
    // along is the click's coordinate on the bar's axis and start is the bar's first pixel; the
    // first kScrollBarSize pixels are the back arrow. The result may fall outside 0..max, because
    // SetHScroll and SetVScroll clamp it.
    if (along < start + kScrollBarSize) return bar.value - 1;
    if (along >= start + length - kScrollBarSize) return bar.value + 1;
    // For the horizontal bar (start 4, length 771), clicks below 20 step back and clicks from 759
    // on step forward. The track is 739, so a click at 389 gives 369 / 739 * max; with max 10 that
    // is 4.99, rounded to 5. The max(1, …) keeps a bar shorter than two arrows from dividing by
    // zero.
    int track = std::max(1, length - 2 * kScrollBarSize);
    return RoundEven(static_cast<double>(along - start - kScrollBarSize) / track * bar.max);
}

}  // namespace

// Show calls show for every window change, the launcher's own window included.
WizardLogic::WizardLogic(Runtime& runtime, LauncherServices& services, std::function<void(LauncherWindow, bool)> show)
    : m_rt(runtime), m_services(services), m_show(std::move(show)) {}

// Each filter pairs the label the dialog shows with its patterns; the first filter covers every
// type the later ones list, PNG included.
std::vector<FileFilter> WizardLogic::PhotoFilters() {
    return {
        {"All Image Files (*.jpg, *.jpeg, *.bmp, *.gif)", {"*.jpg", "*.jpeg", "*.bmp", "*.gif", "*.png"}},
        {"JPEG Files (*.jpg, *.jpeg)", {"*.jp*g"}},
        {"Bitmap Files (*.bmp)", {"*.bmp"}},
        {"GIF Files (*.gif)", {"*.gif"}},
        {"PNG Files (*.png)", {"*.png"}},
    };
}

// The launcher is hidden before stage 1 is shown; BackToLauncher brings it back.
void WizardLogic::Start() {
    Show(LauncherWindow::Launcher, false);
    Show(LauncherWindow::SelectPicture, true);
    Changed();
}

void WizardLogic::BackToLauncher(LauncherWindow from) {
    Show(from, false);
    Show(LauncherWindow::Launcher, true);
    Changed();
}

// A close by the window system takes the same path as the window's close button, whose index
// depends on the window.
void WizardLogic::WindowClosed(LauncherWindow window) {
    if (window == LauncherWindow::Done) PressButton(window, kDoneClose);
    else PressButton(window, kClose);
}

void WizardLogic::PressButton(LauncherWindow window, int button) {
    // Done's title buttons sit at 3, 5 and 7, where other windows have Next, Browse and minimise,
    // so minimise and beep are matched per window before the switch. These two return without
    // bumping the revision.
    const bool done = window == LauncherWindow::Done;
    if ((!done && button == kMinimise) || (done && button == kDoneMinimise)) {
        m_services.Minimise(window);
        return;
    }
    if ((!done && button == kBeep) || (done && button == kDoneBeep)) {
        m_services.Beep();
        return;
    }
    switch (window) {
    case LauncherWindow::SelectPicture:
        if (button == kBack || button == kClose) BackToLauncher(window);
        else if (button == kNext) SelectPictureNext();
        else if (button == kBrowse) Browse();
        break;
    case LauncherWindow::PartitionPicture:
        // Next keeps whatever note MakeTheFace leaves; every other button of this window clears
        // the note first.
        if (button == kNext) {
            MakeTheFace();  // leaves a note when it cannot
            break;
        }
        m_partitionNote.clear();
        if (button == kClose) {
            BackToLauncher(window);
        } else if (button == kPrevious) {
            // The points stay until stage 1's next.
            Show(window, false);
            Show(LauncherWindow::SelectPicture, true);
        } else if (button == kUndo) {
            m_outline.Undo();
        } else if (button == kReset) {
            m_outline.ResetLines();
        }
        break;
    case LauncherWindow::EditDoctorCursor:
        if (button == kClose) {
            BackToLauncher(window);  // the flag and any earlier figure stay as they were
        } else if (button == kPrevious) {
            Show(window, false);
            // Going back from stage 3 empties the outline, unlike stage 2's Previous, so stage 2
            // starts again with no points.
            m_outline.ResetLines();
            Show(LauncherWindow::PartitionPicture, true);
        } else if (button == kNext) {
            EditNext();
        } else {
            // The arrows change m_dx or m_dy by one per press (Up lowers m_dy), and the figure is
            // rebuilt at once.
            if (button == kUp) --m_dy;
            else if (button == kDown) ++m_dy;
            else if (button == kLeft) --m_dx;
            else if (button == kRight) ++m_dx;
            DrawComposite();
        }
        break;
    case LauncherWindow::Done:
        if (button == kFinish || button == kDoneClose) Finish(window);
        break;
    case LauncherWindow::ChooseFile:
        if (button == kCancel || button == kClose) {
            Show(window, false);
            Show(LauncherWindow::SelectPicture, true);
        } else if (button == kOpen) {
            TakeFromChooser();
        } else if (button == kRowsUp) {
            // Pages by kFileRows - 1 = 11, one fewer than the 12 rows on show.
            m_chooser.ScrollRows(-(kFileRows - 1), kFileRows);
        } else if (button == kRowsDown) {
            m_chooser.ScrollRows(kFileRows - 1, kFileRows);
        }
        break;
    default:
        break;
    }
    // Every button other than minimise and beep reaches this line, whether or not anything
    // changed.
    Changed();
}

void WizardLogic::PointerPressed(LauncherWindow window, int x, int y) {
    if (window == LauncherWindow::PartitionPicture) PartitionPressed(x, y);
    else if (window == LauncherWindow::ChooseFile) ChooserPressed(x, y);
}

// ------------------------------------------------------------------ stage 1: choose a photo

void WizardLogic::Browse() {
    std::string path;
    // Unavailable means no system dialog could be shown, so the wizard's own chooser takes over.
    switch (m_services.AskForPhoto(kDialogTitle, PhotoFilters(), &path)) {
    case FileDialogAnswer::Chosen: ChoosePhoto(path); break;
    case FileDialogAnswer::Cancelled: break;  // the earlier choice stays
    case FileDialogAnswer::Unavailable: OpenChooser(); break;
    }
}

void WizardLogic::ChoosePhoto(const std::string& path) {
    // The path is kept even when reading fails, so SelectPictureNext can tell an unreadable photo
    // from no choice at all.
    m_chosenPath = path;
    // Both images are emptied first so that a failed read leaves width 0, which SelectPictureNext
    // and the view test.
    m_photo = PixelImage();
    m_preview = PixelImage();
    RgbPixels rgb;
    std::string error;
    // kMaxPhotoSide (1600) is passed as the largest side; on failure error holds the reason, which
    // is shown as the note and logged.
    if (ReadPhotoFile(path, kMaxPhotoSide, &rgb, &error)) {
        m_photo = FromRgb(std::move(rgb));
        m_preview = ResizePicture(m_photo, kPreviewRect.w, kPreviewRect.h);
        m_photoNote = std::filesystem::path(path).filename().string();
    } else {
        m_photoNote = error;
        m_rt.diag->Note(error);
    }
    Changed();
}

void WizardLogic::SelectPictureNext() {
    if (m_photo.width == 0) {
        if (m_chosenPath.empty()) m_photoNote = "Please choose a photo first (Browse...).";
        return;  // an unreadable photo keeps its reason on show
    }
    Show(LauncherWindow::SelectPicture, false);
    // Moving on from stage 1 always starts a new outline, even for the same photo.
    m_outline.ResetLines();
    m_partitionNote.clear();
    Show(LauncherWindow::PartitionPicture, true);
    // LoadImage sizes the scroll bars for the photo just read, on every entry from stage 1.
    LoadImage();
}

void WizardLogic::OpenChooser() {
    std::error_code ec;
    // The folder comes from SetChooserFolder first, then from the chosen photo's folder, then from
    // the current directory. The error_code form of current_path returns an empty path on failure
    // instead of throwing.
    std::string folder = m_chooserFolder;
    if (folder.empty() && !m_chosenPath.empty()) folder = std::filesystem::path(m_chosenPath).parent_path().string();
    if (folder.empty()) folder = std::filesystem::current_path(ec).string();
    m_chooser.OpenFolder(folder);
    // A folder set by SetChooserFolder applies to this one opening only.
    m_chooserFolder.clear();
    m_chooserNote.clear();
    Show(LauncherWindow::SelectPicture, false);
    Show(LauncherWindow::ChooseFile, true);
}

void WizardLogic::ChooserPressed(int x, int y) {
    if (!Contains(kFileListRect, x, y)) return;
    // Rows are 24 pixels tall from the list's top, so y = 130 gives (130 - 74) / 24 = 2, the third
    // visible row. When ClickRow returns true, the file is taken at once.
    if (m_chooser.ClickRow((y - kFileListRect.y) / kFileRowHeight)) TakeFromChooser();
    m_chooserNote.clear();
    Changed();
}

void WizardLogic::TakeFromChooser() {
    std::string path = m_chooser.SelectedPath();
    // With nothing selected, the chooser stays open and shows the note.
    if (path.empty()) {
        m_chooserNote = "Click a picture first.";
        return;
    }
    Show(LauncherWindow::ChooseFile, false);
    Show(LauncherWindow::SelectPicture, true);
    // ChoosePhoto runs after the windows swap, so stage 1 shows the new preview or the reason it
    // failed.
    ChoosePhoto(path);
}

// ------------------------------------------------------------------ stage 2: outline the face

void WizardLogic::LoadImage() {
    const int pw = m_photo.width, ph = m_photo.height;
    // Both bars restart at value 0 for each photo.
    m_hScroll = {};
    m_vScroll = {};
    // A horizontal bar appears only when the photo plus a bar's width exceeds 795, and max counts
    // 20-pixel steps. A 1600-wide photo gives (1600 + 16 - 795) / 20 = 41.05, so max is 41 and
    // PhotoLeft at value 41 is -820. A 779-wide photo needs no bar.
    if (pw + kScrollBarSize > kPartitionWidth) {
        m_hScroll.enabled = true;
        m_hScroll.max = std::max(0, RoundEven((pw + kScrollBarSize - kPartitionWidth) / double(kScrollStep)));
    }
    // The vertical test also counts the 116-pixel label band: a 1200-high photo gives (116 + 1200
    // + 16 - 620) / 20 = 35.6, rounded to 36.
    if (kLabelsHeight + ph + kScrollBarSize > kPartitionHeight) {
        m_vScroll.enabled = true;
        m_vScroll.max =
            std::max(0, RoundEven((kLabelsHeight + ph + kScrollBarSize - kPartitionHeight) / double(kScrollStep)));
    }
    Changed();
}

// Each step moves the photo 20 pixels up or left; with no vertical scroll, the photo's top sits
// just under the labels at 116.
int WizardLogic::PhotoLeft() const { return -kScrollStep * m_hScroll.value; }
int WizardLogic::PhotoTop() const { return kLabelsHeight - kScrollStep * m_vScroll.value; }

void WizardLogic::SetHScroll(int value) {
    // A disabled bar ignores every value, and an enabled one clamps the value to 0..max.
    if (!m_hScroll.enabled) return;
    m_hScroll.value = std::clamp(value, 0, m_hScroll.max);
    Changed();
}

void WizardLogic::SetVScroll(int value) {
    if (!m_vScroll.enabled) return;
    m_vScroll.value = std::clamp(value, 0, m_vScroll.max);
    Changed();
}

void WizardLogic::PartitionPressed(int x, int y) {
    if (Contains(kHScrollRect, x, y)) {
        SetHScroll(ScrollClick(m_hScroll, x, kHScrollRect.x, kHScrollRect.w));
        return;
    }
    if (Contains(kVScrollRect, x, y)) {
        SetVScroll(ScrollClick(m_vScroll, y, kVScrollRect.y, kVScrollRect.h));
        return;
    }
    if (!Contains(kPhotoView, x, y)) return;
    // Converts window to photo coordinates: with vertical value 3, PhotoTop is 116 - 60 = 56, so a
    // click at y = 200 is photo row 144. Clicks on the grey area beside a photo smaller than the
    // view fall outside the photo and are dropped.
    int px = x - PhotoLeft(), py = y - PhotoTop();
    if (px < 0 || py < 0 || px >= m_photo.width || py >= m_photo.height) return;
    // When Add refuses the point, the note and a beep report it.
    if (!m_outline.Add({px, py})) {
        m_partitionNote = "The outline holds at most 99 points.";
        m_services.Beep();
    } else {
        m_partitionNote.clear();
    }
    Changed();
}

void WizardLogic::MakeTheFace() {
    // Three points are the fewest that enclose an area; with fewer, stage 2 stays open with the
    // note.
    if (m_outline.Count() < 3) {
        m_partitionNote = "Click at least three points around the face.";
        return;
    }
    PixelImage face = MakeFace(m_photo, m_outline.Points());
    // A face whose every pixel is kKeyColourRGB counts as empty, and nothing is written.
    bool anyFace = std::any_of(face.pixels.begin(), face.pixels.end(), [](std::uint32_t p) { return p != kKeyColourRGB; });
    if (!anyFace) {
        m_partitionNote = "The outline goes round nothing: click around the face.";
        return;
    }
    // The face is written as a bitmap under the person face file's full name; a failed write keeps
    // stage 2 open and puts that name in the note.
    std::string file = m_rt.files->FullName(kPersonFaceFile);
    if (!m_rt.fs->WriteBytes(file, EncodeBitmap(face))) {
        m_partitionNote = "Could not write " + file;
        m_rt.diag->Note(m_partitionNote);
        return;
    }
    m_partitionNote.clear();
    Show(LauncherWindow::PartitionPicture, false);
    // CompositePicture shows stage 3 and reads back the file just written.
    CompositePicture();
}

// ------------------------------------------------------------------ stage 3: place the head

void WizardLogic::CompositePicture() {
    // Each arrival in stage 3 puts the face back at offset 0, 0.
    m_dx = 0;
    m_dy = 0;
    Show(LauncherWindow::EditDoctorCursor, true);
    m_figureNote.clear();
    // Until a face is read, m_face is a kFaceSize square of kKeyColourRGB, and a false
    // m_figureReady stops EditNext.
    m_face = PixelImage(kFaceSize, kFaceSize, kKeyColourRGB);
    m_suit = PixelImage();
    RgbPixels rgb;
    std::string error;
    // The face is read through Locate from the file MakeTheFace wrote, so the figure is built from
    // what was saved.
    m_figureReady = ReadBitmapPixels(m_rt.fs->Locate(m_rt.files->FullName(kPersonFaceFile)).string(), &rgb, &error);
    if (m_figureReady) {
        m_face = FromRgb(std::move(rgb));
    } else {
        m_figureNote = "The face could not be read: " + error;
        m_rt.diag->Warn(m_rt.files->FullName(kPersonFaceFile), 0, "the face picture could not be read: " + error);
    }
    // rgb is emptied so the suit read starts from a fresh buffer.
    rgb = RgbPixels();
    if (ReadBitmapPixels(m_rt.fs->Locate(m_rt.files->FullName(kPersonSuitFile)).string(), &rgb, &error)) {
        m_suit = FromRgb(std::move(rgb));
    } else {
        // The face alone still makes a figure; the note says what is missing.
        m_rt.diag->Warn(m_rt.files->FullName(kPersonSuitFile), 0, "the suit picture could not be read: " + error);
        // When the face also failed, the face's reason keeps the note and the suit's is only
        // logged.
        if (m_figureNote.empty()) m_figureNote = "The suit could not be read: " + error;
    }
    DrawComposite();
}

// The figure is rebuilt after every offset change; m_figure is what EditNext writes and the view
// draws.
void WizardLogic::DrawComposite() { m_figure = ComposeFigure(m_suit, m_face, m_dx, m_dy); }

void WizardLogic::EditNext() {
    if (!m_figureReady) return;  // no face to place: the note says why
    std::string file = m_rt.files->FullName(kPersonFigureFile);
    // The figure written is the one on show at the current offsets; a failed write keeps stage 3
    // open.
    if (!m_rt.fs->WriteBytes(file, EncodeBitmap(m_figure))) {
        m_figureNote = "Could not write " + file;
        m_rt.diag->Note(m_figureNote);
        return;
    }
    Show(LauncherWindow::EditDoctorCursor, false);
    Show(LauncherWindow::Done, true);
}

// ------------------------------------------------------------------ stage 4: done

void WizardLogic::Finish(LauncherWindow from) {
    // The flag is set before saving, so the saved settings include it.
    m_rt.settings.personalization = true;
    SavePersonalization(*m_rt.files, m_rt.settings);
    BackToLauncher(from);
}
