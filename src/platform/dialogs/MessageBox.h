#pragma once
// A message box in the look of the program's dialogs: caption, wrapped text and one or more
// buttons in a row at the bottom right. Enter takes the default button, Escape or closing the
// box the last one. Modal: the other windows get no input until it is answered.
#include <optional>
#include <string>
#include <vector>

// Shows the box and waits; the index of the button pressed, nullopt when no window can be opened.
std::optional<int> AskInMessageBox(const std::string& caption, const std::string& text,
                                   const std::vector<std::string>& buttons, int defaultButton);
