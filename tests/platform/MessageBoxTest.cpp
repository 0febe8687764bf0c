// Message boxes in a window are the program's own dialogs: their keys answer them.
#include <gtest/gtest.h>

#include <SDL.h>

#include "platform/MessageBoxes.h"
#include "support/OffscreenVideo.h"

namespace {
// Only the event type and keycode are set; the rest of the event stays zero.
void PushKey(SDL_Keycode key) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = key;
    SDL_PushEvent(&e);
}
}  // namespace

TEST(MessageBoxInAWindow, EnterTakesTheDefaultAndEscapeTheLastButton) {
    if (!StartVideoForTest()) GTEST_SKIP() << "no display and no off-screen video driver";
    struct Case {
        const char* what;
        BoxButtons buttons;
        BoxAnswer preferred;
        SDL_Keycode key;
        BoxAnswer expected;
    };
    // Enter picks the preferred answer and Escape the last button, so with Yes and No, Escape
    // gives No even when Yes is preferred.
    const Case cases[] = {
        {"OK by Enter", BoxButtons::OK, BoxAnswer::OK, SDLK_RETURN, BoxAnswer::OK},
        {"Yes by Enter", BoxButtons::YesNo, BoxAnswer::Yes, SDLK_RETURN, BoxAnswer::Yes},
        {"No by Enter when No is preferred", BoxButtons::YesNo, BoxAnswer::No, SDLK_RETURN, BoxAnswer::No},
        {"No by Escape", BoxButtons::YesNo, BoxAnswer::Yes, SDLK_ESCAPE, BoxAnswer::No},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case empties the queue first, so a key the previous box left unread cannot answer
        // this one.
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        PushKey(c.key);
        // A fresh MessageBoxes per case keeps Shown to this case's single box.
        MessageBoxes boxes(true);
        EXPECT_EQ(boxes.Show("Buildaroo", "Stop playing?", c.buttons, c.preferred), c.expected);
        ASSERT_EQ(boxes.Shown().size(), 1u);
        EXPECT_EQ(boxes.Shown()[0].answer, c.expected);
    }
}
