#pragma once
// The screen walk of the test configuration, one step a tick: on a screen's first step the game
// changes to it ("cs_" + name); on each of the following steps one tool is used on the current
// screen's task objects ("toscreen_currentscreen_totype_patient_useraction_" + tool +
// "mouseclick"), five rounds over every tool; then the next screen. After the last screen the
// walk ends the game ("exitgame"), or, going round (long play runs), starts over.
#include <functional>
#include <string>
#include <vector>

class ScreenWalk {
public:
    static constexpr int kStepInterval = 1000;  // ms between steps
    static constexpr int kToolRounds = 5;

    ScreenWalk(std::vector<std::string> screens, std::vector<std::string> tools,
               std::function<void(const std::string&)> send, bool goRound);

    // One step; false once the walk has ended (it sent "exitgame").
    bool Step();
    // Whole walks over every screen finished so far.
    int Rounds() const { return m_rounds; }

private:
    std::vector<std::string> m_screens;
    std::vector<std::string> m_tools;
    std::function<void(const std::string&)> m_send;
    bool m_goRound;
    size_t m_screen = 0;
    size_t m_toolStep = 0;  // 0: change to the screen; then tool uses
    int m_rounds = 0;
    bool m_ended = false;
};
