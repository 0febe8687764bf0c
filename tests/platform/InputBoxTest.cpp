// The input box: what its text field does with keys, its answer headless, and the real box in a
// window answering what was typed, the default, or nothing when cancelled.
#include <gtest/gtest.h>

#include <SDL.h>

#include "diagnostics/UserActionRecorder.h"
#include "platform/MessageBoxes.h"
#include "platform/dialogs/InputBox.h"
#include "support/OffscreenVideo.h"
#include "support/TempAppFolder.h"

namespace {

// One scripted session shared by the editor test and the windowed test: the default shown first,
// the key tokens in order, and the expected answer, where nullopt means the box was cancelled, so
// both paths must agree case by case.
struct EditCase {
    const char* name;
    const char* defaultAnswer;
    std::vector<std::string> keys;  // "<bs>", "<enter>", "<esc>" or text typed
    std::optional<std::string> answer;
};

// Each of the three tokens maps to its editor call; any other string is typed as text in one Type
// call, so "rec" arrives whole rather than letter by letter.
void Press(InputBoxEditor& editor, const std::string& key) {
    if (key == "<bs>") editor.Backspace();
    else if (key == "<enter>") editor.Accept();
    else if (key == "<esc>") editor.Cancel();
    else editor.Type(key);
}

// The same tokens become SDL events queued ahead of the box: the three special tokens become
// key-downs with the backspace, return or escape keycode, and any other string becomes one
// text-input event, so the box reads them as if typed.
void PushKeys(const std::vector<std::string>& keys) {
    for (const auto& key : keys) {
        SDL_Event e{};
        if (key == "<bs>" || key == "<enter>" || key == "<esc>") {
            e.type = SDL_KEYDOWN;
            e.key.keysym.sym = key == "<bs>" ? SDLK_BACKSPACE : key == "<enter>" ? SDLK_RETURN : SDLK_ESCAPE;
        } else {
            e.type = SDL_TEXTINPUT;
            // SDL_strlcpy stops at the event's fixed text buffer and always ends the copy with a
            // terminator.
            SDL_strlcpy(e.text.text, key.c_str(), sizeof e.text.text);
        }
        SDL_PushEvent(&e);
    }
}

// Worked cases: with "play" shown, the first backspace clears the whole default instead of
// dropping the "y", so "x" then Enter answers "x"; with "a\tb\xC3\xA9" typed, the tab and both
// bytes of the two-byte character are dropped, leaving "ab", then "c" gives "abc"; after Enter on
// "a", later keys, even escape, leave the answer "a".
const EditCase kEdits[] = {
    {"EnterTakesTheDefault", "play", {"<enter>"}, "play"},
    {"TypingReplacesTheDefault", "play", {"rec", "ord", "<enter>"}, "record"},
    {"BackspaceFirstClearsTheDefault", "play", {"<bs>", "x", "<enter>"}, "x"},
    {"BackspaceRemovesTheLastCharacter", "", {"clicks.txtt", "<bs>", "<enter>"}, "clicks.txt"},
    {"BackspaceOnNothingIsNothing", "", {"<bs>", "<bs>", "a", "<enter>"}, "a"},
    {"OnlyPrintableSingleByteCharactersAreTaken", "", {"a\tb\xC3\xA9", "c", "<enter>"}, "abc"},
    {"EscapeCancels", "play", {"record", "<esc>"}, std::nullopt},
    {"NothingAfterTheAnswerCounts", "", {"a", "<enter>", "b", "<bs>", "<esc>"}, "a"},
    {"AnEmptyAnswerIsAnAnswer", "play", {"<bs>", "<enter>"}, ""},
};

}  // namespace

class InputBoxEditing : public testing::TestWithParam<EditCase> {};

TEST_P(InputBoxEditing, AnswersWhatWasTyped) {
    const auto& c = GetParam();
    // The default must already be the text before any key is pressed.
    InputBoxEditor editor(c.defaultAnswer);
    EXPECT_EQ(editor.Text(), c.defaultAnswer);
    for (const auto& key : c.keys) Press(editor, key);
    EXPECT_EQ(editor.Answer(), c.answer);
}

INSTANTIATE_TEST_SUITE_P(Keys, InputBoxEditing, testing::ValuesIn(kEdits),
                         [](const auto& info) { return std::string(info.param.name); });

// A MessageBoxes made with false reads no keys: Input answers its default, and the call without a
// default answers the empty string; both calls are still recorded in Shown with caption and
// prompt.
TEST(InputBox, HeadlessTheDefaultIsTheAnswer) {
    MessageBoxes boxes(false);
    EXPECT_EQ(boxes.Input("ZoduzarOzuzir", "Please enter the file name to run", "play"), "play");
    EXPECT_EQ(boxes.Input("ZoduzarOzuzir", "Please enter the file name to run"), "");
    ASSERT_EQ(boxes.Shown().size(), 2u);
    EXPECT_EQ(boxes.Shown()[0].caption, "ZoduzarOzuzir");
    EXPECT_EQ(boxes.Shown()[0].text, "Please enter the file name to run");
}

class InputBoxInAWindow : public testing::TestWithParam<EditCase> {};

TEST_P(InputBoxInAWindow, AnswersWhatWasTyped) {
    if (!StartVideoForTest()) GTEST_SKIP() << "no display and no off-screen video driver";
    const auto& c = GetParam();
    // Events left over from an earlier test would be read by this box, so the queue is emptied
    // before this case's keys are pushed.
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    // The keys are queued before the box opens, so the box reads them from SDL's queue while it
    // runs.
    PushKeys(c.keys);
    MessageBoxes boxes(true);
    EXPECT_EQ(boxes.Input("ZoduzarOzuzir", "Please enter the file name to run", c.defaultAnswer), c.answer);
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(boxes.Shown()[0].text, "Please enter the file name to run");
}

INSTANTIATE_TEST_SUITE_P(Keys, InputBoxInAWindow, testing::ValuesIn(kEdits),
                         [](const auto& info) { return std::string(info.param.name); });

// In a window, an empty name asked for again until one is typed; cancelling asks no more.
TEST(InputBox, TheRecorderAsksForANameUntilOneIsGivenOrTheBoxIsCancelled) {
    if (!StartVideoForTest()) GTEST_SKIP() << "no display and no off-screen video driver";
    TempAppFolder app;
    // Interactive boxes make the recorder's name prompts real windowed boxes that read the queued
    // keys.
    app.boxes.SetInteractive(true);
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    // Each bare Enter answers an empty name and the recorder asks again; the third box takes
    // "typed.txt", hence three boxes in all.
    PushKeys({"<enter>", "<enter>", "typed.txt", "<enter>"});
    {
        // The recorder lives in its own scope so that StopTesting and its destruction both come
        // before the file is looked for.
        ZoduzarOzuzirObj recorder(app.runtime);
        recorder.Initialize(100, nullptr, 0);
        recorder.Record();
        EXPECT_EQ(recorder.GetMode(), ZoduzarOzuzirObj::Recording);
        EXPECT_EQ(app.boxes.Shown().size(), 3u);
        recorder.StopTesting();
    }
    EXPECT_TRUE(app.Exists("typed.txt"));

    // Escape cancels the player's name box: Play returns false, the player stays Idle, and no
    // further box reads the queue.
    PushKeys({"<esc>"});
    ZoduzarOzuzirObj player(app.runtime);
    player.Initialize(100, [](const std::string&) {}, 0);
    EXPECT_FALSE(player.Play());
    EXPECT_EQ(player.GetMode(), ZoduzarOzuzirObj::Idle);
}
