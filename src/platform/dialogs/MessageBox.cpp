/*
 * Shows a modal message box with a row of buttons and waits for one to be chosen. Draw builds the
 * picture from the shared dialog look, while ButtonBox works out each button's place both for
 * drawing and for hit-testing clicks. The loop ends as soon as an index is chosen, and a quit that
 * ended it is posted again for the game.
 */
#include "platform/dialogs/MessageBox.h"

#include <SDL.h>

#include "platform/Window.h"
#include "platform/dialogs/DialogLook.h"
#include "platform/dialogs/DialogWindow.h"

namespace {

using namespace dialog_look;

constexpr int kWidth = 440, kHeight = 180, kButtonW = 90, kButtonH = 28, kGap = 12;

// Buttons are right-aligned, 20 pixels from the right edge and spaced kGap apart. With two
// buttons, index 1 is at x 330 and index 0 at x 228, and both sit 20 pixels above the bottom.
Box ButtonBox(int index, int count) {
    int x = kWidth - 20 - (count - index) * kButtonW - (count - 1 - index) * kGap;
    return {x, kHeight - 20 - kButtonH, kButtonW, kButtonH};
}

void Draw(DialogWindow& w, const std::string& caption, const std::string& text, const std::vector<std::string>& buttons) {
    // The text gets the height between the caption area and the buttons: 180 − 36 − 20 − 28 − 8 =
    // 88.
    FaceWithText(w, kWidth, kHeight, caption, text, kHeight - 36 - 20 - kButtonH - 8);
    for (size_t i = 0; i < buttons.size(); ++i) Raised(w, ButtonBox(int(i), int(buttons.size())), buttons[i]);
    Frame(w, kWidth, kHeight);
    w.Present();
}

}  // namespace

std::optional<int> AskInMessageBox(const std::string& caption, const std::string& text,
                                   const std::vector<std::string>& buttons, int defaultButton) {
    // With no buttons, nothing could be chosen, so no window is opened.
    if (buttons.empty()) return std::nullopt;
    auto window = DialogWindow::Open(caption, kWidth, kHeight, false);
    if (!window) return std::nullopt;
    int desktopW = 800, desktopH = 600;
    DesktopSize(&desktopW, &desktopH);
    window->MoveTo((desktopW - kWidth) / 2, (desktopH - kHeight) / 3);
    window->Show(true);
    Draw(*window, caption, text, buttons);
    const unsigned id = window->Id();
    const int count = int(buttons.size());
    std::optional<int> pressed;
    bool quit = false;
    while (!pressed) {
        SDL_Event e;
        if (!WaitWindowEvent(&e, 50)) continue;
        switch (e.type) {
        case SDL_QUIT:
            // A quit, like Escape and closing the box, chooses the last button.
            pressed = count - 1;
            quit = true;
            break;
        case SDL_KEYDOWN:
            if (e.key.keysym.sym == SDLK_RETURN || e.key.keysym.sym == SDLK_KP_ENTER) pressed = defaultButton;
            else if (e.key.keysym.sym == SDLK_ESCAPE) pressed = count - 1;
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.windowID != id || e.button.button != SDL_BUTTON_LEFT) break;
            for (int i = 0; i < count; ++i)
                if (ButtonBox(i, count).Contains(e.button.x, e.button.y)) pressed = i;
            break;
        case SDL_WINDOWEVENT:
            if (e.window.windowID != id) break;
            if (e.window.event == SDL_WINDOWEVENT_CLOSE) pressed = count - 1;
            else if (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SHOWN)
                Draw(*window, caption, text, buttons);
            break;
        default: break;
        }
    }
    window->Show(false);
    if (quit) {  // the program is asked to end: the game's own loop must hear it too
        SDL_Event again{};
        again.type = SDL_QUIT;
        SDL_PushEvent(&again);
    }
    // Always holds a value here, because the loop ends only when one is chosen.
    return pressed;
}
