/*
 * Builds the fixed layouts of the wizard's five windows. Each gives the window kind, title, size
 * and background, then its buttons (id, rectangle, name, caption), its title buttons and its
 * labels. WizardLayoutOf builds them all once, on its first call, and returns references to them
 * from then on.
 */
#include "wizard/WizardLayout.h"

namespace {

using namespace wizard_buttons;

// The stage numbers in large bold type, as on every stage.
LabelSpec StageLabel(int x, int width, const std::string& text) { return {{x, 40, width, 36}, text, 27, true, true}; }

WindowLayout MakeSelectPicture() {
    // The last four members start empty and are filled by the pushes below.
    WindowLayout l{LauncherWindow::SelectPicture, "Personalize Mediko", 440, 400, kLauncherGreen, 12, {}, {}, {}, {}};
    l.buttons.push_back({kBack, {40, 336, 120, 44}, "back", "Back"});
    l.buttons.push_back({kNext, {280, 336, 120, 44}, "next", "Next"});
    l.buttons.push_back({kBrowse, {140, 276, 160, 44}, "browse", "Browse..."});
    AddTitleButtons(l, kMinimise);
    // StageLabel gives every stage label the same band, 40 down and 36 high, at size 27.
    l.labels.push_back(StageLabel(16, 408, "Stage 1 of 4"));
    l.labels.push_back({{16, 80, 408, 28}, "Select a Picture", 20, true, true});
    return l;
}

WindowLayout MakePartitionPicture() {
    WindowLayout l{LauncherWindow::PartitionPicture, "Draw Points Around the Face", kPartitionWidth, kPartitionHeight,
                   kLauncherGreen, 14, {}, {}, {}, {}};
    // The buttons sit in the band above the photo.
    l.buttons.push_back({kPrevious, {12, 70, 120, 44}, "previous", "Previous"});
    l.buttons.push_back({kUndo, {140, 70, 120, 44}, "undo", "Undo"});
    l.buttons.push_back({kReset, {268, 70, 120, 44}, "reset", "Reset"});
    l.buttons.push_back({kNext, {660, 70, 120, 44}, "next", "Next"});
    AddTitleButtons(l, kMinimise);
    // Stage 2 does not use StageLabel; it places its stage label at y 8, which leaves the band
    // from y 70 free for its buttons.
    l.labels.push_back({{12, 8, 400, 36}, " Stage 2 of 4", 27, true, false});
    l.labels.push_back({{12, 44, 771, 24},
                        "    Locate the face in the picture and click around the edges to form an outline. ", 16, false,
                        false});
    return l;
}

WindowLayout MakeEditDoctorCursor() {
    WindowLayout l{LauncherWindow::EditDoctorCursor, "Move the Head Onto the Doctor's Suit", 420, 380, kLauncherGreen,
                   18, {}, {}, {}, {}};
    l.buttons.push_back({kPrevious, {40, 320, 120, 44}, "previous", "Previous"});
    l.buttons.push_back({kNext, {260, 320, 120, 44}, "next", "Next"});
    // The four arrow buttons form a cross. Up and down share x 272, and left and right sit at y
    // 158 on either side, 52 pixels off. Each caption is a triangle pointing its way.
    l.buttons.push_back({kUp, {272, 112, 48, 40}, "up", "\u25B2"});
    l.buttons.push_back({kLeft, {220, 158, 48, 40}, "left", "\u25C0"});
    l.buttons.push_back({kRight, {324, 158, 48, 40}, "right", "\u25B6"});
    l.buttons.push_back({kDown, {272, 204, 48, 40}, "down", "\u25BC"});
    AddTitleButtons(l, kMinimise);
    l.labels.push_back(StageLabel(16, 388, "Stage 3 of 4"));
    l.labels.push_back({{16, 78, 388, 20}, "Move the face so that it aligns with the doctor's coat. ", 14, false, true});
    return l;
}

WindowLayout MakeDone() {
    WindowLayout l{LauncherWindow::Done, "Thank You!", 420, 300, kLauncherGreen, 8, {}, {}, {}, {}};
    l.buttons.push_back({kFinish, {150, 236, 120, 44}, "finish", "Finish"});
    // The finished window passes kDoneMinimise where the other windows pass kMinimise.
    AddTitleButtons(l, kDoneMinimise);
    l.labels.push_back(StageLabel(16, 388, "Stage 4 of 4"));
    l.labels.push_back({{16, 84, 388, 32}, "You are done!", 22, true, true});
    // Only this label passes a sixth value, a further true.
    l.labels.push_back({{24, 124, 372, 100},
                        "Remember, you can always turn off the photo-personalization feature in the \"Game Options\" "
                        "menu. ",
                        19, false, true, true});
    return l;
}

WindowLayout MakeChooseFile() {
    WindowLayout l{LauncherWindow::ChooseFile, "Open a Photo", 480, 440, kLauncherGreen, 14, {}, {}, {}, {}};
    l.buttons.push_back({kOpen, {80, 388, 120, 40}, "open", "Open"});
    l.buttons.push_back({kCancel, {280, 388, 120, 40}, "cancel", "Cancel"});
    // The row buttons sit at the right edge, at the top and bottom of the space between the title
    // label and the filter label at y 364.
    l.buttons.push_back({kRowsUp, {430, 74, 32, 32}, "rowsup", "\u25B2"});
    l.buttons.push_back({kRowsDown, {430, 330, 32, 32}, "rowsdown", "\u25BC"});
    AddTitleButtons(l, kMinimise);
    l.labels.push_back({{16, 10, 300, 30}, "Personalize Mediko", 18, true, false});
    l.labels.push_back({{20, 364, 440, 20}, "All Image Files (*.jpg, *.jpeg, *.bmp, *.gif, *.png)", 12, false, false});
    return l;
}

}  // namespace

const WindowLayout& WizardLayoutOf(LauncherWindow window) {
    // These are function-local statics, so all five layouts are built on the first call whichever
    // window is asked for, and the returned references stay valid afterwards.
    static const WindowLayout select = MakeSelectPicture();
    static const WindowLayout partition = MakePartitionPicture();
    static const WindowLayout edit = MakeEditDoctorCursor();
    static const WindowLayout done = MakeDone();
    static const WindowLayout choose = MakeChooseFile();
    switch (window) {
    case LauncherWindow::PartitionPicture: return partition;
    case LauncherWindow::EditDoctorCursor: return edit;
    case LauncherWindow::Done: return done;
    case LauncherWindow::ChooseFile: return choose;
    // SelectPicture, and any value not listed above, gets the stage 1 layout.
    default: return select;
    }
}
