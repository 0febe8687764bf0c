/*
 * Puts the launcher on screen and sends window events back to the logic. Open makes one hidden
 * window per LauncherWindow slot, with the role-model window sized to the character, and centres
 * the pair on the desktop. Sync redraws the dialogs only when the logic's revision changed or an
 * exposure asked for it. A separate 100 ms timer redraws the character. DrawDialog paints a window
 * from its layout in a fixed order: labels, frames, option buttons, wizard content, picture
 * buttons, then border lines on top.
 */
#include "launcher/LauncherView.h"

#include <algorithm>

#include "platform/dialogs/BorderLines.h"
#include "launcher/LauncherLayout.h"
#include "platform/FileSystem.h"
#include "platform/OpenAddress.h"
#include "platform/dialogs/DialogWindow.h"
#include "shell/ContentFiles.h"
#include "shell/Diagnostics.h"
#include "shell/Runtime.h"
#include "wizard/WizardView.h"

namespace {

constexpr std::uint32_t kText = 0x000000;
constexpr std::uint32_t kButtonFace = 0xE8E8E8;
constexpr std::uint32_t kButtonLit = 0xFFF2A0;
constexpr std::uint32_t kShadow = 0x808080;
constexpr std::uint32_t kHighlight = 0xFFFFFF;

}  // namespace

// After this m_character is never null; Open, DrawRoleModel and TurnOffRoleModel use it without
// checking.
LauncherView::LauncherView(Runtime& runtime, std::unique_ptr<RoleModelCharacter> character)
    : m_rt(runtime), m_character(std::move(character)) {
    if (!m_character) m_character = MakeStandInCharacter();
}

// Killing the timer here keeps its callback, which captures this, from running on a destroyed
// view.
LauncherView::~LauncherView() {
    TurnOffRoleModel();
    CloseSystemBeep();
}

bool LauncherView::Open() {
    // Clamped to 1, so a character reporting a zero size still gets a window and an image of at
    // least 1x1.
    const int roleW = std::max(1, m_character->Width()), roleH = std::max(1, m_character->Height());
    m_windows[Slot(LauncherWindow::RoleModel)] = DialogWindow::Open("RoleModel", roleW, roleH, true);
    // On any failed open Open returns false at once; windows opened so far stay in m_windows and
    // go with the view.
    if (!m_windows[Slot(LauncherWindow::RoleModel)]) return false;
    // Starts at 1 because slot 0, the role model, was opened above from the character's size
    // rather than a layout.
    for (int i = 1; i < kLauncherWindowCount; ++i) {
        auto w = static_cast<LauncherWindow>(i);
        const WindowLayout& l = LayoutOf(w);
        m_windows[Slot(w)] = DialogWindow::Open(l.caption, l.width, l.height, false);
        if (!m_windows[Slot(w)]) return false;
    }
    m_roleModelImage = PixelImage(roleW, roleH, kKeyColourRGB);

    // The character and the launcher stand side by side in the middle of the desktop; every
    // dialog takes the launcher's place beside the character.
    int desktopW = 0, desktopH = 0;
    DesktopSize(&desktopW, &desktopH);
    const WindowLayout& launcher = LayoutOf(LauncherWindow::Launcher);
    // Example: desktop 1920x1080, character 160x320, launcher 500x400 gives left =
    // (1920-160-500)/2 = 630 and top = (1080-400)/2 = 340. Both are held at 0 when the pair is
    // bigger than the desktop.
    int left = std::max(0, (desktopW - roleW - launcher.width) / 2);
    int top = std::max(0, (desktopH - std::max(roleH, launcher.height)) / 2);
    m_windows[Slot(LauncherWindow::RoleModel)]->MoveTo(left, top);
    for (int w = 1; w < kLauncherWindowCount; ++w) {
        // A large window (the wizard's photo stage) moves left and up as far as it needs to stay
        // on the desktop.
        DialogWindow& win = *m_windows[static_cast<size_t>(w)];
        // Example with left 630 and character width 160: x would be 790, but a 1200-wide window on
        // a 1920 desktop gets min(790, 720) = 720.
        int x = std::max(0, std::min(left + roleW, desktopW - win.Width()));
        int y = std::max(0, std::min(top, desktopH - win.Height()));
        win.MoveTo(x, y);
    }
    return true;
}

void LauncherView::StartRoleModel() {
    // After TurnOffRoleModel, or while a timer already runs, this does nothing, so repeated calls
    // never start a second timer.
    if (m_characterOff || m_roleModelTimer) return;
    DrawRoleModel();  // the first frame, so the window never shows an empty picture
    m_roleModelTimer = m_rt.timers->SetTimer(100, [this] { DrawRoleModel(); });
}

void LauncherView::TurnOffRoleModel() {
    // Safe to call again: the timer is killed at most once, and only the first call reaches the
    // character's TurnOff.
    if (m_roleModelTimer) m_rt.timers->KillTimer(*m_roleModelTimer);
    m_roleModelTimer.reset();
    if (m_characterOff) return;
    m_characterOff = true;
    m_character->TurnOff();
}

void LauncherView::DrawRoleModel() {
    DialogWindow* win = m_windows[Slot(LauncherWindow::RoleModel)].get();
    if (!win || m_characterOff) return;
    // Refilled each tick so nothing from the last frame stays, and the character gets the
    // key-coloured image its interface promises.
    m_roleModelImage.Fill(kKeyColourRGB);
    m_character->Draw(m_roleModelImage);
    if (!win->IsShaped()) {
        // No see-through windows here: the character stands on the launcher's green instead.
        for (auto& p : m_roleModelImage.pixels)
            if (p == kKeyColourRGB) p = kLauncherGreen;
    }
    win->DrawPixels(m_roleModelImage.pixels.data(), m_roleModelImage.width, m_roleModelImage.height, 0, 0);
    // A hidden window still gets the pixels but is not presented; Sync presents it when it
    // appears.
    if (win->Shown()) win->Present();
}

// Maps a toolkit window id back to its slot by linear search; unknown ids give nullopt, so
// Dispatch drops their events.
std::optional<LauncherWindow> LauncherView::WindowOf(unsigned id) const {
    for (int w = 0; w < kLauncherWindowCount; ++w)
        if (m_windows[static_cast<size_t>(w)] && m_windows[static_cast<size_t>(w)]->Id() == id)
            return static_cast<LauncherWindow>(w);
    return std::nullopt;
}

void LauncherView::Sync(const LauncherLogic& logic) {
    // m_redraw starts true, so the first Sync draws every visible dialog even when the revision
    // already matches.
    bool redraw = m_redraw || logic.Revision() != m_drawnRevision;
    m_redraw = false;
    m_drawnRevision = logic.Revision();
    for (int i = 0; i < kLauncherWindowCount; ++i) {
        auto w = static_cast<LauncherWindow>(i);
        DialogWindow* win = m_windows[static_cast<size_t>(i)].get();
        if (!win) continue;
        bool visible = logic.Visible(w);
        // The role-model window keeps the frame its timer drew last.
        if (visible && redraw && w != LauncherWindow::RoleModel) DrawDialog(w, logic);
        // Worked out before Show, so a window that just became visible is presented even when
        // nothing needed redrawing.
        bool appearing = visible && !win->Shown();
        win->Show(visible);
        if (visible && (redraw || appearing)) win->Present();
    }
}

void LauncherView::Dispatch(const DialogEvent& event, LauncherLogic& logic) {
    // Quit carries no window and is handled like closing the main launcher window.
    if (event.kind == DialogEvent::Kind::Quit) {
        logic.WindowClosed(LauncherWindow::Launcher);
        return;
    }
    auto window = WindowOf(event.window);
    if (!window) return;
    switch (event.kind) {
    case DialogEvent::Kind::MouseMove: logic.PointerMoved(*window, event.x, event.y); break;
    case DialogEvent::Kind::MouseDown: logic.PointerPressed(*window, event.x, event.y); break;
    case DialogEvent::Kind::Close: logic.WindowClosed(*window); break;
    // Exposure does not reach the logic; it only forces a full redraw on the next Sync.
    case DialogEvent::Kind::Exposed: m_redraw = true; break;
    default: break;
    }
}

void LauncherView::DrawDialog(LauncherWindow window, const LauncherLogic& logic) {
    DialogWindow& win = *m_windows[Slot(window)];
    const WindowLayout& l = LayoutOf(window);
    win.FillRect(0, 0, l.width, l.height, l.background);

    for (const auto& label : l.labels) {
        TextStyle style;
        style.size = label.size;
        style.bold = label.bold;
        style.centred = label.centred;
        style.wrap = label.wrap;
        if (label.link != LinkLabel::None) {
            style.colour = kLinkBlue;
            // A link is underlined and italic only while the logic names it as this window's
            // underlined link.
            bool lit = logic.Underlined(window) == label.link;
            style.underline = lit;
            style.italic = lit;
        }
        win.DrawText(label.rect.x, label.rect.y, label.rect.w, label.rect.h, label.text, style);
    }
    for (const auto& frame : l.frames)
        DrawFrame(win, l, frame.rect.x, frame.rect.y, frame.rect.w, frame.rect.h, frame.caption);
    for (const auto& option : l.options) {
        const Rect& r = option.rect;
        // A 14 px radio circle centred in the row; with r.h 20, cy is r.y + 3, and the selected
        // dot is 6 px wide, inset by 4.
        int d = 14, cy = r.y + (r.h - d) / 2;
        win.DrawEllipse(r.x, cy, d, d, kHighlight, true);
        win.DrawEllipse(r.x, cy, d, d, kShadow, false);
        if (logic.Selected(option.id)) win.DrawEllipse(r.x + 4, cy + 4, d - 8, d - 8, kText, true);
        TextStyle style;
        style.size = 14;
        win.DrawText(r.x + d + 6, r.y, r.w - d - 6, r.h, option.caption, style);
    }
    if (IsWizardWindow(window)) DrawWizardWindow(window, win, logic.Wizard());
    const PictureButtons& buttons = logic.Buttons(window);
    // Button indices are 1-based up to buttonCount; only the visible image of each pair is drawn.
    for (int index = 1; index <= l.buttonCount; ++index)
        if (buttons.Visible(index)) DrawButton(win, l, index);
    for (const auto& line : LoadBorders(l.width, l.height)) {
        // Frame lines leave out their end point.
        int x2 = line.x2 - (line.x2 > line.x1 ? 1 : 0), y2 = line.y2 - (line.y2 > line.y1 ? 1 : 0);
        win.DrawLine(line.x1, line.y1, x2, y2, line.colour);
    }
}

void LauncherView::DrawFrame(DialogWindow& win, const WindowLayout& layout, int x, int y, int w, int h,
                             const std::string& caption) {
    // An etched group box whose caption interrupts the top line.
    int top = y + 8;
    for (int pass = 0; pass < 2; ++pass) {
        std::uint32_t c = pass == 0 ? kShadow : kHighlight;
        int o = pass;
        win.DrawLine(x + o, top + o, x + w - 2 + o, top + o, c);
        win.DrawLine(x + o, top + o, x + o, y + h - 2 + o, c);
        win.DrawLine(x + o, y + h - 2 + o, x + w - 2 + o, y + h - 2 + o, c);
        win.DrawLine(x + w - 2 + o, top + o, x + w - 2 + o, y + h - 2 + o, c);
    }
    TextStyle style;
    style.size = 13;
    style.bold = true;
    // The caption width is capped at w - 20. The fill, 6 px wider, wipes the top line behind the
    // caption before the text is drawn.
    int textW = std::min(win.TextWidth(caption, style), w - 20);
    win.FillRect(x + 8, y, textW + 6, 17, layout.background);
    win.DrawText(x + 11, y, textW, 17, caption, style);
}

void LauncherView::DrawButton(DialogWindow& win, const WindowLayout& layout, int index) {
    Rect r = ButtonRect(layout, index);
    std::string fullName = m_rt.files->FullName(ButtonImagePath(layout, index));
    // Stays as the reason when the file does not exist; DrawImage may replace it with its own
    // reason on failure.
    std::string why = "the file is missing";
    if (m_rt.fs->Exists(fullName) && win.DrawImage(m_rt.fs->Locate(fullName).string(), r.x, r.y, r.w, r.h, &why)) return;
    // Keyed on the file name, so a missing picture warns once rather than on every redraw.
    m_rt.diag->WarnOnce(fullName, 0, "the button picture could not be shown (" + why + "); a drawn button stands in");
    // A raised button with its caption; the highlighted one is lit.
    bool lit = index % 2 == 0;
    win.FillRect(r.x, r.y, r.w, r.h, lit ? kButtonLit : kButtonFace);
    win.DrawLine(r.x, r.y, r.x + r.w - 1, r.y, kHighlight);
    win.DrawLine(r.x, r.y, r.x, r.y + r.h - 1, kHighlight);
    win.DrawLine(r.x, r.y + r.h - 1, r.x + r.w - 1, r.y + r.h - 1, 0x404040);
    win.DrawLine(r.x + r.w - 1, r.y, r.x + r.w - 1, r.y + r.h - 1, 0x404040);
    const ButtonSpec* spec = nullptr;
    for (const auto& b : layout.buttons)
        if (b.index == index - (lit ? 1 : 0)) spec = &b;
    if (!spec) return;
    TextStyle style;
    // Buttons 40 px or taller get 20 pt text; smaller ones get 14.
    style.size = r.h >= 40 ? 20 : 14;
    style.bold = true;
    style.centred = true;
    win.DrawText(r.x + 2, r.y + 1, r.w - 4, r.h - 2, spec->text, style);
}

bool LauncherView::SaveScreenshot(LauncherWindow window, const std::string& realPath) const {
    const auto& win = m_windows[Slot(window)];
    // False for a window that was never opened.
    return win && win->SaveScreenshot(realPath);
}

void LauncherView::Beep() { SystemBeep(); }

void LauncherView::Minimise(LauncherWindow window) {
    if (auto& win = m_windows[Slot(window)]) win->Minimise();
}

bool LauncherView::OpenAddress(const std::string& address) { return ::OpenAddress(address); }

FileDialogAnswer LauncherView::AskForPhoto(const std::string& title, const std::vector<FileFilter>& filters,
                                           std::string* path) {
    return AskDesktopForFile(title, filters, path);
}
