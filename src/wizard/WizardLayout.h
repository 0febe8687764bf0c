#pragma once
// Where everything sits in the photo wizard's windows, in the launcher's layout data (picture
// buttons, labels), plus the places the wizard draws itself: the preview, the photo with its
// scroll bars, the figure, the file list.
#include "launcher/LauncherLayout.h"

const WindowLayout& WizardLayoutOf(LauncherWindow window);

// Picture buttons (normal images; the highlighted one is index + 1).
namespace wizard_buttons {
// Stage 1.
inline constexpr int kBack = 1, kNext = 3, kBrowse = 5;
// Stage 2.
inline constexpr int kPrevious = 1, kUndo = 5, kReset = 13;
// Stage 3.
inline constexpr int kUp = 5, kLeft = 13, kRight = 15, kDown = 17;
// Stage 4.
inline constexpr int kFinish = 1;
// The file chooser.
inline constexpr int kOpen = 1, kCancel = 3, kRowsUp = 5, kRowsDown = 13;
// Title buttons of every wizard window but stage 4 (which has 3, 5, 7).
inline constexpr int kMinimise = 7, kBeep = 9, kClose = 11;
inline constexpr int kDoneMinimise = 3, kDoneBeep = 5, kDoneClose = 7;
}  // namespace wizard_buttons

// Stage 1: the 160 x 120 preview and the line under it that names the photo or says why it
// could not be read.
inline constexpr Rect kPreviewRect{140, 116, 160, 120};
inline constexpr Rect kPhotoNoteRect{12, 244, 416, 22};

// Stage 2: 795 x 620; the photo's top is the height of the three labels above it.
inline constexpr int kPartitionWidth = 795;
inline constexpr int kPartitionHeight = 620;
inline constexpr int kLabelsHeight = 116;
inline constexpr int kScrollBarSize = 16;
inline constexpr int kScrollStep = 20;
// The part of the window the photo shows in (above the horizontal bar, left of the vertical).
inline constexpr Rect kPhotoView{0, kLabelsHeight, kPartitionWidth - 4 - kScrollBarSize,
                                 kPartitionHeight - 4 - kScrollBarSize - kLabelsHeight};
// The bars run 4 pixels from the window's edges.
inline constexpr Rect kHScrollRect{4, kPartitionHeight - 4 - kScrollBarSize, kPartitionWidth - 8 - kScrollBarSize,
                                   kScrollBarSize};
inline constexpr Rect kVScrollRect{kPartitionWidth - 4 - kScrollBarSize, kLabelsHeight, kScrollBarSize,
                                   kPartitionHeight - 4 - kScrollBarSize - kLabelsHeight};
// The band's message (too few points, a file that could not be written).
inline constexpr Rect kPartitionNoteRect{396, 76, 256, 32};

// Stage 3: the 64 x 128 figure inside a one-pixel border, and the note under it.
inline constexpr Rect kFigureRect{100, 100, 64, 128};
inline constexpr Rect kFigureNoteRect{12, 262, 396, 40};

// The file chooser: the folder, the list of rows and the chosen file's name.
inline constexpr Rect kFolderRect{20, 46, 400, 22};
inline constexpr Rect kFileListRect{20, 74, 400, 288};
inline constexpr int kFileRowHeight = 24;
inline constexpr int kFileRows = 12;
