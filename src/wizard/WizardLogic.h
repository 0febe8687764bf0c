#pragma once
// What the photo wizard does, without drawing anything: its four stages (choose a photo, outline
// the face, place the head on the suit, done) and its own file chooser, as windows of the
// launcher. The launcher passes the wizard windows' button presses, other clicks and closes on;
// the view draws the state read here.
#include <functional>
#include <string>
#include <vector>

#include "launcher/LauncherWindows.h"
#include "launcher/PixelImage.h"
#include "platform/dialogs/DesktopFileDialog.h"
#include "wizard/FileChooser.h"
#include "wizard/PhotoOutline.h"

class LauncherServices;
struct Runtime;

struct ScrollBarState {
    bool enabled = false;
    int value = 0;
    int max = 0;
};

class WizardLogic {
public:
    // A photo larger than this on either side is scaled down when it is read.
    static constexpr int kMaxPhotoSide = 1600;

    // show shows or hides a window (the launcher's too).
    WizardLogic(Runtime& runtime, LauncherServices& services, std::function<void(LauncherWindow, bool)> show);

    // The launcher's personalise button: stage 1.
    void Start();
    // A picture button (its normal, odd index) of a wizard window.
    void PressButton(LauncherWindow window, int button);
    // A click that is on none of the window's picture buttons.
    void PointerPressed(LauncherWindow window, int x, int y);
    // The window system closed a wizard window: as its close button.
    void WindowClosed(LauncherWindow window);
    unsigned Revision() const { return m_revision; }

    // Stage 1: a file chosen (by a dialog or the chooser) becomes the chosen path; the preview
    // shows it, or stays empty with the reason when it cannot be read.
    void ChoosePhoto(const std::string& path);
    const std::string& ChosenPath() const { return m_chosenPath; }
    const PixelImage& Preview() const { return m_preview; }
    const std::string& PhotoNote() const { return m_photoNote; }

    // Stage 2.
    const PixelImage& Photo() const { return m_photo; }
    const PhotoOutline& Outline() const { return m_outline; }
    int PhotoLeft() const;
    int PhotoTop() const;
    const ScrollBarState& HScroll() const { return m_hScroll; }
    const ScrollBarState& VScroll() const { return m_vScroll; }
    void SetHScroll(int value);
    void SetVScroll(int value);
    const std::string& PartitionNote() const { return m_partitionNote; }

    // Stage 3.
    const PixelImage& Figure() const { return m_figure; }
    int FaceDx() const { return m_dx; }
    int FaceDy() const { return m_dy; }
    const std::string& FigureNote() const { return m_figureNote; }

    const FileChooser& Chooser() const { return m_chooser; }
    // The folder the chooser shows the next time it opens.
    void SetChooserFolder(const std::string& folder) { m_chooserFolder = folder; }
    const std::string& ChooserNote() const { return m_chooserNote; }

    // The open-file dialog's filters, in order.
    static std::vector<FileFilter> PhotoFilters();

private:
    void Show(LauncherWindow window, bool visible) { m_show(window, visible); }
    void Changed() { ++m_revision; }
    void BackToLauncher(LauncherWindow from);
    void Browse();
    void OpenChooser();
    void ChooserPressed(int x, int y);
    void TakeFromChooser();
    void SelectPictureNext();
    void LoadImage();
    void PartitionPressed(int x, int y);
    void MakeTheFace();
    void CompositePicture();
    void DrawComposite();
    void EditNext();
    void Finish(LauncherWindow from);

    Runtime& m_rt;
    LauncherServices& m_services;
    std::function<void(LauncherWindow, bool)> m_show;
    unsigned m_revision = 0;

    std::string m_chosenPath;
    PixelImage m_photo;
    PixelImage m_preview;
    std::string m_photoNote;

    PhotoOutline m_outline;
    ScrollBarState m_hScroll, m_vScroll;
    std::string m_partitionNote;

    PixelImage m_face, m_suit, m_figure;
    int m_dx = 0, m_dy = 0;
    std::string m_figureNote;
    bool m_figureReady = false;

    FileChooser m_chooser;
    std::string m_chooserFolder;
    std::string m_chooserNote;
};
