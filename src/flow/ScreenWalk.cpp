/*
 * Each Step call sends exactly one command through send; m_screen and m_toolStep together mark the
 * position, and passing the last screen counts a round, then ends the walk for good or restarts at
 * screen zero.
 */
#include "flow/ScreenWalk.h"

ScreenWalk::ScreenWalk(std::vector<std::string> screens, std::vector<std::string> tools,
                       std::function<void(const std::string&)> send, bool goRound)
    : m_screens(std::move(screens)), m_tools(std::move(tools)), m_send(std::move(send)), m_goRound(goRound) {}

bool ScreenWalk::Step() {
    if (m_ended) return false;
    if (m_screen >= m_screens.size()) {
        ++m_rounds;
        if (!m_goRound || m_screens.empty()) {
            m_ended = true;
            m_send("exitgame");
            return false;
        }
        m_screen = 0;
    }
    if (m_toolStep == 0) {
        m_send("cs_" + m_screens[m_screen]);
    } else {
        const std::string& tool = m_tools[(m_toolStep - 1) % m_tools.size()];
        m_send("toscreen_currentscreen_totype_patient_useraction_" + tool + "mouseclick");
    }
    // Each screen takes 1 + tools × kToolRounds steps: with two tools, steps 0 to 10, and the
    // eleventh increment resets to the next screen.
    if (++m_toolStep > m_tools.size() * kToolRounds) {
        m_toolStep = 0;
        ++m_screen;
    }
    return true;
}
