#pragma once
// The look every small box of the program shares (input box, message box): the dialogs' green
// face, raised grey buttons with a bold label, and the bevelled frame round the edge.
#include <cstdint>
#include <string>

class DialogWindow;

namespace dialog_look {

constexpr std::uint32_t kFace = 0xC0FFC0;  // the face of the program's dialogs
constexpr std::uint32_t kButtonFace = 0xE8E8E8;
constexpr std::uint32_t kHighlight = 0xFFFFFF, kShadow = 0x808080, kDarkShadow = 0x404040;
constexpr std::uint32_t kText = 0x000000, kSelection = 0x3060C0;

struct Box {
    int x, y, w, h;
    bool Contains(int px, int py) const { return px >= x && py >= y && px < x + w && py < y + h; }
};

// A raised button with its label centred.
void Raised(DialogWindow& w, const Box& b, const std::string& label);
// The face, the caption at the top left and the prompt or message below it, wrapped.
void FaceWithText(DialogWindow& w, int width, int height, const std::string& caption, const std::string& text,
                  int textHeight);
// The bevelled frame round a box of that size.
void Frame(DialogWindow& w, int width, int height);

}  // namespace dialog_look
