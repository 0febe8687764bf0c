#pragma once
// A small game written into a temporary app folder by the tests: screens, a cursor, a tool and
// a task object, in the engine's content formats. Each screen is one full-screen picture of its
// own colour, so screenshots tell which screen is shown.
//
//   introscreen  click anywhere            -> cs_hall1
//   hall1        click the door (100..299 x 100..399) -> cs_room1; the wrench pick-up (500..599 x 100..199) -> tool_wrench
//   room1        the patient "hull": wrench click -> better1 (then better2); hand click -> runstate wave
//   tools, cursors (exit dialog "exitdialog": yes at 300..399 x 250..349 -> exitgame)
#include <string>
#include <vector>

#include "support/TempAppFolder.h"

struct Colour {
    unsigned char r, g, b;
};

// Writes a 24-bit bottom-up BMP filled with one colour (RGB 200,200,200 is the key colour).
void WriteSolidBmp(TempAppFolder& app, const std::string& relative, int width, int height, Colour colour);

class MiniGame {
public:
    explicit MiniGame(TempAppFolder& app) : m_app(app) {}

    // Writes the whole game.
    void WriteAll();

    // Content pieces, usable on their own.
    // A full-screen object (a screen) with one state "default" running script "main".
    void WriteScreen(const std::string& name, const std::string& type, Colour colour,
                     const std::vector<std::string>& script, const std::vector<std::string>& children);
    // A small object: picture of w x h, states with the given names each running "main".
    void WriteObject(const std::string& folder, const std::string& type, const std::string& name, int w, int h,
                     Colour colour, const std::vector<std::string>& states, const std::vector<std::string>& script);

    static constexpr Colour kIntro{20, 30, 120};
    static constexpr Colour kHall{30, 120, 60};
    static constexpr Colour kRoom{120, 40, 40};
    static constexpr Colour kBlank{0, 0, 0};

private:
    TempAppFolder& m_app;
};
