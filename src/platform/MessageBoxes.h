#pragma once
// The program's message boxes (OK, Yes/No) and input boxes.
// Interactive: SDL message boxes. Headless: caption and text go to stderr and the default
// answer is taken. Either way every box shown is remembered so tests can read what was shown.
#include <optional>
#include <string>
#include <vector>

enum class BoxButtons { OK, YesNo };
enum class BoxAnswer { OK, Yes, No };

struct ShownBox {
    std::string caption;
    std::string text;
    BoxButtons buttons;
    BoxAnswer answer;
};

class MessageBoxes {
public:
    explicit MessageBoxes(bool interactive) : m_interactive(interactive) {}

    BoxAnswer Show(const std::string& caption, const std::string& text, BoxButtons buttons = BoxButtons::OK,
                   BoxAnswer defaultAnswer = BoxAnswer::OK);
    // An input box (platform/dialogs/InputBox.h). Headless the default answer is taken; in a
    // window the player's answer, or nullopt when the box was cancelled or could not be shown
    // (then there is nobody to ask again).
    std::optional<std::string> Input(const std::string& caption, const std::string& prompt,
                                     const std::string& defaultAnswer = "");

    // Answers to hand out, in order, instead of the defaults (tests, scripted runs).
    void QueueAnswer(BoxAnswer answer) { m_queued.push_back(answer); }
    // Typed answers for input boxes to hand out, in order, instead of asking.
    void QueueInput(std::string typed) { m_queuedInput.push_back(std::move(typed)); }
    void SetInteractive(bool interactive) { m_interactive = interactive; }
    bool Interactive() const { return m_interactive; }
    // Headless boxes are only remembered, not written to stderr (fuzzing feeds millions of bad
    // files through the readers; their messages would drown the fuzzer's own report).
    void SetQuiet(bool quiet) { m_quiet = quiet; }

    const std::vector<ShownBox>& Shown() const { return m_shown; }
    void ClearShown() { m_shown.clear(); }

private:
    bool m_interactive;
    bool m_quiet = false;
    std::vector<BoxAnswer> m_queued;
    std::vector<std::string> m_queuedInput;
    std::vector<ShownBox> m_shown;
};
