#pragma once
// The input box: a caption, a prompt, a one-line text field holding the default answer, and the
// OK and Cancel buttons, in the look of the program's dialogs (green face, bevelled frame,
// raised buttons). Enter or OK answers the text, Escape, Cancel or closing the box cancels.
#include <optional>
#include <string>

// What the text field does with the keys, apart from any window: the default answer starts
// selected, so typing replaces it and Backspace clears it; after that Backspace removes the last
// character. Only printable single-byte characters are taken (files are single-byte text).
class InputBoxEditor {
public:
    enum class State { Editing, Accepted, Cancelled };
    explicit InputBoxEditor(std::string defaultAnswer) : m_text(std::move(defaultAnswer)) {}

    void Type(const std::string& text);
    void Backspace();
    void Accept() { if (m_state == State::Editing) m_state = State::Accepted; }
    void Cancel() { if (m_state == State::Editing) m_state = State::Cancelled; }

    const std::string& Text() const { return m_text; }
    bool Selected() const { return m_selected; }
    State GetState() const { return m_state; }
    // The answer once accepted; nullopt while editing or when cancelled.
    std::optional<std::string> Answer() const;

private:
    std::string m_text;
    bool m_selected = true;
    State m_state = State::Editing;
};

// Shows the box and waits for the answer; nullopt when cancelled or when no window can be opened.
std::optional<std::string> AskInInputBox(const std::string& caption, const std::string& prompt,
                                         const std::string& defaultAnswer);
