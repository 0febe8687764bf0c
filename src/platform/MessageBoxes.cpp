#include "platform/MessageBoxes.h"

#include <SDL.h>

#include <cstdio>

#include "platform/dialogs/InputBox.h"

BoxAnswer MessageBoxes::Show(const std::string& caption, const std::string& text, BoxButtons buttons,
                             BoxAnswer defaultAnswer) {
    BoxAnswer answer = defaultAnswer;
    if (!m_queued.empty()) {
        answer = m_queued.front();
        m_queued.erase(m_queued.begin());
    } else if (m_interactive) {
        if (buttons == BoxButtons::OK) {
            SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, caption.c_str(), text.c_str(), nullptr);
            answer = BoxAnswer::OK;
        } else {
            SDL_MessageBoxButtonData data[2] = {
                {defaultAnswer == BoxAnswer::Yes ? static_cast<Uint32>(SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT) : 0u, 1, "Yes"},
                {defaultAnswer == BoxAnswer::No ? static_cast<Uint32>(SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT) : 0u, 0, "No"},
            };
            SDL_MessageBoxData box{SDL_MESSAGEBOX_INFORMATION, nullptr, caption.c_str(), text.c_str(), 2, data, nullptr};
            int pressed = -1;
            if (SDL_ShowMessageBox(&box, &pressed) == 0 && pressed >= 0)
                answer = pressed == 1 ? BoxAnswer::Yes : BoxAnswer::No;
        }
    }
    if (!m_interactive) std::fprintf(stderr, "[%s] %s\n", caption.c_str(), text.c_str());
    m_shown.push_back({caption, text, buttons, answer});
    return answer;
}

std::optional<std::string> MessageBoxes::Input(const std::string& caption, const std::string& prompt,
                                               const std::string& defaultAnswer) {
    std::optional<std::string> answer = defaultAnswer;
    if (m_interactive) answer = AskInInputBox(caption, prompt, defaultAnswer);
    else std::fprintf(stderr, "[%s] %s -> %s\n", caption.c_str(), prompt.c_str(), defaultAnswer.c_str());
    m_shown.push_back({caption, prompt, BoxButtons::OK, answer ? BoxAnswer::OK : BoxAnswer::No});
    return answer;
}
