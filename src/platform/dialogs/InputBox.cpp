/*
 * Shows a modal input box and runs its own SDL event loop. Keys and clicks go to an
 * InputBoxEditor, which holds the text, the selection and whether the box is answered. After each
 * change Draw repaints the whole window from the editor's state, and the loop ends when the editor
 * leaves Editing. Afterwards the text-input state is put back, and a quit seen on the way is
 * posted again so the game's loop receives it.
 */
#include "platform/dialogs/InputBox.h"

#include <SDL.h>

#include <algorithm>

#include "platform/Window.h"
#include "platform/dialogs/BorderLines.h"
#include "platform/dialogs/DialogWindow.h"

namespace {

// Logical pixels; the field and buttons below are placed inside this size and tested against
// clicks.
constexpr int kWidth = 420, kHeight = 170;
constexpr std::uint32_t kFace = 0xC0FFC0;  // the face of the program's dialogs
constexpr std::uint32_t kButtonFace = 0xE8E8E8;
constexpr std::uint32_t kHighlight = 0xFFFFFF, kShadow = 0x808080, kDarkShadow = 0x404040;
constexpr std::uint32_t kText = 0x000000, kSelection = 0x3060C0;

struct Box {
    int x, y, w, h;
    bool Contains(int px, int py) const { return px >= x && py >= y && px < x + w && py < y + h; }
};
constexpr Box kField{20, 86, 380, 26};
constexpr Box kOk{200, 124, 90, 28};
constexpr Box kCancel{310, 124, 90, 28};

// Light top and left edges with dark bottom and right make it look raised; the label is inset by
// the bevel and centred.
void Raised(DialogWindow& w, const Box& b, const std::string& caption) {
    w.FillRect(b.x, b.y, b.w, b.h, kButtonFace);
    w.DrawLine(b.x, b.y, b.x + b.w - 1, b.y, kHighlight);
    w.DrawLine(b.x, b.y, b.x, b.y + b.h - 1, kHighlight);
    w.DrawLine(b.x, b.y + b.h - 1, b.x + b.w - 1, b.y + b.h - 1, kDarkShadow);
    w.DrawLine(b.x + b.w - 1, b.y, b.x + b.w - 1, b.y + b.h - 1, kDarkShadow);
    TextStyle style;
    style.size = 14;
    style.bold = true;
    style.centred = true;
    w.DrawText(b.x + 2, b.y + 1, b.w - 4, b.h - 2, caption, style);
}

// Paints every part each time, so any redraw leaves a complete picture before Present.
void Draw(DialogWindow& w, const std::string& caption, const std::string& prompt, const InputBoxEditor& editor) {
    w.FillRect(0, 0, kWidth, kHeight, kFace);
    TextStyle title;
    title.size = 16;
    title.bold = true;
    w.DrawText(14, 10, kWidth - 28, 22, caption, title);
    TextStyle text;
    text.size = 14;
    text.wrap = true;
    w.DrawText(20, 36, kWidth - 40, 44, prompt, text);
    // A sunken white field; the default answer shows selected until the first key.
    w.FillRect(kField.x, kField.y, kField.w, kField.h, kHighlight);
    w.DrawLine(kField.x, kField.y, kField.x + kField.w - 1, kField.y, kShadow);
    w.DrawLine(kField.x, kField.y, kField.x, kField.y + kField.h - 1, kShadow);
    TextStyle field;
    field.size = 14;
    int textWidth = w.TextWidth(editor.Text(), field);
    if (editor.Selected() && !editor.Text().empty()) {
        // The selection covers the text plus 2 pixels, but never more than the field's inner
        // width.
        w.FillRect(kField.x + 5, kField.y + 4, std::min(textWidth + 2, kField.w - 10), kField.h - 8, kSelection);
        field.colour = kHighlight;
    }
    w.DrawText(kField.x + 6, kField.y + 2, kField.w - 12, kField.h - 4, editor.Text(), field);
    if (!editor.Selected()) {  // the caret after the text
        // Without a selection the caret sits after the text, kept inside the field when the text
        // is longer than it.
        int caret = kField.x + 7 + std::min(textWidth, kField.w - 14);
        w.DrawLine(caret, kField.y + 5, caret, kField.y + kField.h - 6, kText);
    }
    Raised(w, kOk, "OK");
    Raised(w, kCancel, "Cancel");
    for (const auto& line : LoadBorders(kWidth, kHeight)) {
        // End points larger than the start are pulled back by one, because DrawLine includes both
        // ends: a line given from x 0 to 420 draws 0 to 419.
        int x2 = line.x2 - (line.x2 > line.x1 ? 1 : 0), y2 = line.y2 - (line.y2 > line.y1 ? 1 : 0);
        w.DrawLine(line.x1, line.y1, x2, y2, line.colour);
    }
    w.Present();
}

}  // namespace

// Only bytes 32 to 126 are kept, so multi-byte characters are dropped whole. Input that keeps
// nothing leaves the text and its selection as they were.
void InputBoxEditor::Type(const std::string& text) {
    if (m_state != State::Editing) return;
    std::string taken;
    for (char c : text)
        if (static_cast<unsigned char>(c) >= 32 && static_cast<unsigned char>(c) < 127) taken += c;
    if (taken.empty()) return;
    // The first accepted typing replaces the selected default answer instead of appending to it.
    if (m_selected) m_text.clear();
    m_selected = false;
    m_text += taken;
}

void InputBoxEditor::Backspace() {
    if (m_state != State::Editing) return;
    // With the default answer still selected, Backspace clears it all; on empty text it does
    // nothing.
    if (m_selected) m_text.clear();
    else if (!m_text.empty()) m_text.pop_back();
    m_selected = false;
}

std::optional<std::string> InputBoxEditor::Answer() const {
    if (m_state != State::Accepted) return std::nullopt;
    return m_text;
}

std::optional<std::string> AskInInputBox(const std::string& caption, const std::string& prompt,
                                         const std::string& defaultAnswer) {
    auto window = DialogWindow::Open(caption, kWidth, kHeight, false);
    if (!window) return std::nullopt;
    int desktopW = 800, desktopH = 600;
    DesktopSize(&desktopW, &desktopH);
    // Centred across the desktop and a third of the way down, in logical pixels.
    window->MoveTo((desktopW - kWidth) / 2, (desktopH - kHeight) / 3);
    InputBoxEditor editor(defaultAnswer);
    window->Show(true);
    // Drawn after showing so the first picture reaches a visible window.
    Draw(*window, caption, prompt, editor);
    const unsigned id = window->Id();
    // Text input is a state of the whole program: it is left as it was found (stopping it would
    // also drop typing that is already waiting).
    const bool textInputWasOn = SDL_IsTextInputActive();
    if (!textInputWasOn) SDL_StartTextInput();
    bool quit = false;
    // A modal box: until it is answered, the other windows' input is not for them.
    while (editor.GetState() == InputBoxEditor::State::Editing) {
        SDL_Event e;
        // The 50 ms wait keeps the loop turning even when no events come.
        if (!WaitWindowEvent(&e, 50)) continue;
        bool redraw = false;
        switch (e.type) {
        case SDL_QUIT:
            editor.Cancel();
            // The quit is remembered so it can be posted again after the box closes.
            quit = true;
            break;
        // The box is modal: every key is for it, whichever window had the keyboard.
        case SDL_TEXTINPUT:
            editor.Type(e.text.text);
            redraw = true;
            break;
        case SDL_KEYDOWN:
            if (e.key.keysym.sym == SDLK_BACKSPACE) editor.Backspace();
            else if (e.key.keysym.sym == SDLK_RETURN || e.key.keysym.sym == SDLK_KP_ENTER) editor.Accept();
            else if (e.key.keysym.sym == SDLK_ESCAPE) editor.Cancel();
            // Every key redraws, even keys that change nothing; the check after the switch skips
            // drawing once the box is answered.
            redraw = true;
            break;
        case SDL_MOUSEBUTTONDOWN:
            // Clicks outside this window, or with other buttons, are ignored.
            if (e.button.windowID != id || e.button.button != SDL_BUTTON_LEFT) break;
            if (kOk.Contains(e.button.x, e.button.y)) editor.Accept();
            else if (kCancel.Contains(e.button.x, e.button.y)) editor.Cancel();
            break;
        case SDL_WINDOWEVENT:
            if (e.window.windowID != id) break;
            if (e.window.event == SDL_WINDOWEVENT_CLOSE) editor.Cancel();
            else if (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SHOWN) redraw = true;
            break;
        default: break;
        }
        // No redraw once accepted or cancelled, since the window is about to be hidden.
        if (redraw && editor.GetState() == InputBoxEditor::State::Editing) Draw(*window, caption, prompt, editor);
    }
    // Text input is stopped only if this box started it.
    if (!textInputWasOn) SDL_StopTextInput();
    window->Show(false);
    if (quit) {  // the program is asked to end: the game's own loop must hear it too
        SDL_Event again{};
        again.type = SDL_QUIT;
        SDL_PushEvent(&again);
    }
    // The text on OK or Enter; nullopt on any cancel.
    return editor.Answer();
}
