/*
 * Answers message and input boxes from the queues first; otherwise it shows a dialog when
 * interactive, or takes the default when headless. Every box is recorded in m_shown with the
 * answer it got, whichever of these paths produced it, so tests can check both the text and the
 * outcome.
 */
#include "platform/MessageBoxes.h"

#include <SDL.h>

#include <cstdio>

#include "platform/dialogs/InputBox.h"
#include "platform/dialogs/MessageBox.h"

BoxAnswer MessageBoxes::Show(const std::string& caption, const std::string& text, BoxButtons buttons,
                             BoxAnswer defaultAnswer) {
    BoxAnswer answer = defaultAnswer;
    // A queued answer replaces the dialog entirely; headless, the box is still printed unless
    // quiet.
    if (!m_queued.empty()) {
        answer = m_queued.front();
        m_queued.erase(m_queued.begin());
    } else if (m_interactive) {
        // Drawn in the look of the program's own dialogs; SDL's plain box only where no dialog
        // window can be opened.
        std::vector<std::string> labels = buttons == BoxButtons::OK ? std::vector<std::string>{"OK"}
                                                                    : std::vector<std::string>{"Yes", "No"};
        // The preferred button is index 1 (No) only for a Yes/No box whose default is No;
        // otherwise it is the first button.
        int preferred = buttons == BoxButtons::YesNo && defaultAnswer == BoxAnswer::No ? 1 : 0;
        if (auto pressed = AskInMessageBox(caption, text, labels, preferred)) {
            answer = buttons == BoxButtons::OK ? BoxAnswer::OK : *pressed == 0 ? BoxAnswer::Yes : BoxAnswer::No;
        } else if (buttons == BoxButtons::OK) {
            SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, caption.c_str(), text.c_str(), nullptr);
            answer = BoxAnswer::OK;
        } else {
            // SDL reports the pressed button by these ids, 1 for Yes and 0 for No. The return-key
            // flag marks the default answer.
            SDL_MessageBoxButtonData data[2] = {
                {defaultAnswer == BoxAnswer::Yes ? static_cast<Uint32>(SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT) : 0u, 1, "Yes"},
                {defaultAnswer == BoxAnswer::No ? static_cast<Uint32>(SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT) : 0u, 0, "No"},
            };
            SDL_MessageBoxData box{SDL_MESSAGEBOX_INFORMATION, nullptr, caption.c_str(), text.c_str(), 2, data, nullptr};
            int pressed = -1;
            // If SDL fails, or the box is closed without a button (-1), the default answer stays.
            if (SDL_ShowMessageBox(&box, &pressed) == 0 && pressed >= 0)
                answer = pressed == 1 ? BoxAnswer::Yes : BoxAnswer::No;
        }
    }
    if (!m_interactive && !m_quiet) std::fprintf(stderr, "[%s] %s\n", caption.c_str(), text.c_str());
    m_shown.push_back({caption, text, buttons, answer});
    return answer;
}

std::optional<std::string> MessageBoxes::Input(const std::string& caption, const std::string& prompt,
                                               const std::string& defaultAnswer) {
    if (!m_queuedInput.empty()) {
        std::string typed = m_queuedInput.front();
        m_queuedInput.erase(m_queuedInput.begin());
        // Queued input is recorded as an OK box, with the prompt as its text.
        m_shown.push_back({caption, prompt, BoxButtons::OK, BoxAnswer::OK});
        return typed;
    }
    std::optional<std::string> answer = defaultAnswer;
    if (m_interactive) answer = AskInInputBox(caption, prompt, defaultAnswer);
    else if (!m_quiet) std::fprintf(stderr, "[%s] %s -> %s\n", caption.c_str(), prompt.c_str(), defaultAnswer.c_str());
    // A cancelled or unshown input box is recorded as No.
    m_shown.push_back({caption, prompt, BoxButtons::OK, answer ? BoxAnswer::OK : BoxAnswer::No});
    return answer;
}
