/*
 * Builds each launcher dialog's layout once as static data and answers questions about it. Picture
 * buttons come in pairs: the odd index holds the spec, and the even index is its highlighted
 * image, found through SpecOf, drawn one pixel lower and to the right and loaded from an "_on"
 * file. HitTest resolves a point in a fixed priority order, so drawing and pointer handling agree.
 */
#include "launcher/LauncherLayout.h"

#include "launcher/PictureButtons.h"
#include "shell/StudioAddresses.h"
#include "wizard/WizardLayout.h"

namespace {

std::string WebLabelText() { return std::string(kMakerName) + " - " + kMakerWebPage; }

WindowLayout MakeLauncher() {
    // The fields run window, caption, width, height, background and buttonCount; 14 counts both
    // images of seven buttons (1, 3, 5, 13 and the title buttons 7, 9, 11).
    WindowLayout l{LauncherWindow::Launcher, "Rocketto", 420, 460, kLauncherGreen, 14, {}, {}, {}, {}};
    l.buttons.push_back({1, {80, 96, 260, 64}, "play", "Play"});
    l.buttons.push_back({3, {80, 172, 260, 64}, "personalize", "Personalize"});
    l.buttons.push_back({5, {80, 248, 260, 64}, "options", "Options"});
    // Takes indices 7, 9 and 11; at width 420 their left edges are 315, 347 and 379.
    AddTitleButtons(l, 7);
    l.buttons.push_back({13, {80, 324, 260, 48}, "webpage", "Visit Our Web Page"});
    // The label fields run rect, text, pixel size, bold, centred, wrap and link.
    l.labels.push_back({{16, 44, 388, 36}, "Please Select an Option...", 26, true, true});
    l.labels.push_back({{16, 392, 388, 22}, WebLabelText(), 14, false, true, false, LinkLabel::WebPage});
    l.labels.push_back({{16, 418, 388, 22}, kSupportAddress, 14, false, true, false, LinkLabel::Support});
    return l;
}

WindowLayout MakeAgeGroup() {
    // buttonCount 8 covers OK (1) and the title buttons 3, 5 and 7, each with two images.
    WindowLayout l{LauncherWindow::AgeGroup, "Age Group", 380, 292, kLauncherGreen, 8, {}, {}, {}, {}};
    l.buttons.push_back({1, {130, 232, 120, 44}, "ok", "OK"});
    AddTitleButtons(l, 3);
    l.labels.push_back({{16, 44, 348, 34}, "Select Child's Age...", 22, true, true});
    l.frames.push_back({{40, 88, 300, 130}, "Age Group"});
    l.options.push_back({OptionButton::AgeEasy, {60, 116, 260, 26}, "3 - 4 Years Old"});
    l.options.push_back({OptionButton::AgeMedium, {60, 148, 260, 26}, "5 - 7 Years Old"});
    l.options.push_back({OptionButton::AgeHard, {60, 180, 260, 26}, "8+ Years Old"});
    return l;
}

WindowLayout MakeSafeMode() {
    WindowLayout l{LauncherWindow::SafeMode, "Safe Mode", 420, 314, kLauncherGreen, 8, {}, {}, {}, {}};
    l.buttons.push_back({1, {150, 254, 120, 44}, "ok", "OK"});
    AddTitleButtons(l, 3);
    // The sixth field turns on wrapping, since the sentence is longer than one line at this width.
    l.labels.push_back({{24, 44, 372, 84},
                        "If the game freezed the last time you played, please select \"Safe Mode\" and click \"Ok\"",
                        16, true, true, true});
    l.frames.push_back({{60, 136, 300, 100}, "Game Mode"});
    l.options.push_back({OptionButton::Safe, {80, 164, 260, 26}, "Safe Mode"});
    l.options.push_back({OptionButton::Normal, {80, 196, 260, 26}, "Normal Mode"});
    return l;
}

WindowLayout MakeOptions() {
    WindowLayout l{LauncherWindow::Options, "Options", 480, 512, kLauncherGreen, 8, {}, {}, {}, {}};
    l.buttons.push_back({1, {180, 392, 120, 44}, "ok", "OK"});
    AddTitleButtons(l, 3);
    l.labels.push_back({{16, 44, 448, 34}, "Game Options...", 22, true, true});
    l.labels.push_back({{16, 448, 448, 22}, WebLabelText(), 14, false, true, false, LinkLabel::WebPage});
    l.labels.push_back({{16, 474, 448, 22}, kSupportAddress, 14, false, true, false, LinkLabel::Support});
    l.frames.push_back({{20, 84, 440, 64}, "Difficulty Level"});
    l.options.push_back({OptionButton::DifficultyEasy, {40, 112, 120, 26}, "Easy"});
    l.options.push_back({OptionButton::DifficultyMedium, {170, 112, 120, 26}, "Normal"});
    l.options.push_back({OptionButton::DifficultyHard, {300, 112, 120, 26}, "Hard"});
    l.frames.push_back({{20, 160, 440, 64}, "Your Child's Photo in the Game"});
    l.options.push_back({OptionButton::PhotoOff, {40, 188, 120, 26}, "Off"});
    l.options.push_back({OptionButton::PhotoOn, {170, 188, 120, 26}, "On"});
    l.frames.push_back({{20, 236, 440, 64}, "Yes, I Want To Reset The Game And Start All Over Again"});
    l.options.push_back({OptionButton::ResetYes, {40, 264, 120, 26}, "Yes"});
    l.options.push_back({OptionButton::ResetNo, {170, 264, 120, 26}, "No"});
    l.frames.push_back({{20, 312, 440, 64}, "Sound Volume"});
    const OptionButton volumes[] = {OptionButton::Volume0, OptionButton::Volume25, OptionButton::Volume50,
                                    OptionButton::Volume75, OptionButton::Volume100};
    // Steps sit 84 pixels apart, from x = 36 to x = 372, so the last one ends at 450, inside the
    // frame's right edge at 460; only the first is captioned "Off", the rest with VolumeOf's
    // number.
    for (int i = 0; i < 5; ++i)
        l.options.push_back({volumes[i], {36 + 84 * i, 340, 78, 26}, i == 0 ? "Off" : std::to_string(VolumeOf(volumes[i]))});
    return l;
}

// An even index looks up its odd partner, so 8 finds the spec of 7; index 0 maps to -1, which no
// spec holds, so it gives nullptr.
const ButtonSpec* SpecOf(const WindowLayout& layout, int index) {
    int normal = index % 2 == 0 ? index - 1 : index;
    for (const auto& b : layout.buttons)
        if (b.index == normal) return &b;
    return nullptr;
}

}  // namespace

// Lefts are measured from the window width, so the buttons follow each layout's own right edge, 32
// pixels apart and 24 wide.
void AddTitleButtons(WindowLayout& l, int firstIndex) {
    constexpr int kTitleTop = 9;
    constexpr int kTitleSize = 24;
    const int lefts[] = {l.width - 105, l.width - 73, l.width - 41};
    const char* images[] = {"minimize", "beep", "close"};
    const char* texts[] = {"_", "\u266A", "\u00D7"};
    for (int i = 0; i < 3; ++i)
        l.buttons.push_back({firstIndex + 2 * i, {lefts[i], kTitleTop, kTitleSize, kTitleSize}, images[i], texts[i]});
}

// The right and bottom edges are excluded, so a rectangle of zero width or height contains no
// point.
bool Contains(const Rect& r, int x, int y) { return x >= r.x && y >= r.y && x < r.x + r.w && y < r.y + r.h; }

// Each layout is built on the first call and then shared. The role-model window answers with the
// launcher's layout, and any other window is left to the wizard's layouts.
const WindowLayout& LayoutOf(LauncherWindow window) {
    static const WindowLayout launcher = MakeLauncher();
    static const WindowLayout age = MakeAgeGroup();
    static const WindowLayout safe = MakeSafeMode();
    static const WindowLayout options = MakeOptions();
    switch (window) {
    case LauncherWindow::AgeGroup: return age;
    case LauncherWindow::SafeMode: return safe;
    case LauncherWindow::Options: return options;
    case LauncherWindow::Launcher:
    case LauncherWindow::RoleModel: return launcher;
    default: return WizardLayoutOf(window);
    }
}

// Even indices are the highlighted image, shifted one pixel right and down; an unknown index gives
// an empty Rect, which Contains never matches.
Rect ButtonRect(const WindowLayout& layout, int index) {
    const ButtonSpec* spec = SpecOf(layout, index);
    if (!spec) return Rect{};
    Rect r = spec->rect;
    if (index % 2 == 0) {
        r.x += 1;
        r.y += 1;
    }
    return r;
}

std::string ButtonImagePath(const WindowLayout& layout, int index) {
    const ButtonSpec* spec = SpecOf(layout, index);
    if (!spec) return std::string();
    // For index 2 this gives \Info\launcher\play_on.bmp, and for index 1 \Info\launcher\play.bmp.
    return std::string(kLauncherImageFolder) + spec->image + (index % 2 == 0 ? "_on" : "") + ".bmp";
}

Hit HitTest(const WindowLayout& layout, const PictureButtons& shown, int x, int y) {
    Hit hit;
    // A point outside the window is Nothing rather than Background.
    if (x < 0 || y < 0 || x >= layout.width || y >= layout.height) return hit;
    // Buttons are tried first, in index order, so where a normal image and its shifted partner
    // overlap, the lower visible index wins.
    for (int index = 1; index <= layout.buttonCount; ++index) {
        if (shown.Visible(index) && Contains(ButtonRect(layout, index), x, y)) {
            hit.kind = Hit::Kind::Button;
            hit.button = index;
            return hit;
        }
    }
    for (const auto& label : layout.labels) {
        // The first label containing the point ends the search: a plain label gives Nothing, so
        // options and frames beneath it are not reached.
        if (!Contains(label.rect, x, y)) continue;
        if (label.link != LinkLabel::None) {
            hit.kind = Hit::Kind::Link;
            hit.link = label.link;
        }
        return hit;
    }
    for (const auto& option : layout.options) {
        if (Contains(option.rect, x, y)) {
            hit.kind = Hit::Kind::Option;
            hit.option = option.id;
            return hit;
        }
    }
    for (const auto& frame : layout.frames)
        if (Contains(frame.rect, x, y)) return hit;
    hit.kind = Hit::Kind::Background;
    return hit;
}
