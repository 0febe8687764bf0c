#pragma once
// Where everything sits in the launcher's windows, as plain data: sizes, captions, the picture
// buttons with their image files, labels, frames and option buttons. The logic hit-tests the
// pointer against it and the view draws it, so both always agree.
#include <cstdint>
#include <string>
#include <vector>

#include "launcher/LauncherWindows.h"
#include "render/Renderer.h"

class PictureButtons;

// One picture button: the normal image (odd index) at rect; its highlighted partner (index + 1)
// is the same size, one pixel right and one pixel down. Images live under \Info\launcher\ as
// <image>.bmp and <image>_on.bmp; text is drawn instead when an image is missing.
struct ButtonSpec {
    int index;
    Rect rect;
    std::string image;
    std::string text;
};

struct LabelSpec {
    Rect rect;
    std::string text;
    int size;  // pixels
    bool bold = false;
    bool centred = false;
    bool wrap = false;
    LinkLabel link = LinkLabel::None;
};

struct FrameSpec {
    Rect rect;
    std::string caption;
};

struct OptionSpec {
    OptionButton id;
    Rect rect;
    std::string caption;
};

struct WindowLayout {
    LauncherWindow window;
    std::string caption;
    int width = 0;
    int height = 0;
    std::uint32_t background = 0;  // 0xRRGGBB
    int buttonCount = 0;           // images, normal and highlighted
    std::vector<ButtonSpec> buttons;
    std::vector<LabelSpec> labels;
    std::vector<FrameSpec> frames;
    std::vector<OptionSpec> options;
};

inline constexpr const char* kLauncherImageFolder = "\\Info\\launcher\\";
inline constexpr std::uint32_t kLauncherGreen = 0xC0FFC0;
inline constexpr std::uint32_t kLinkBlue = 0x0000C0;

// The three small title buttons (minimise, beep, close) from the right-hand edge, 9 pixels from
// the top, numbered firstIndex, firstIndex + 2 and firstIndex + 4.
void AddTitleButtons(WindowLayout& layout, int firstIndex);

// The dialog windows' layouts (not the role-model window, whose size is the character's).
const WindowLayout& LayoutOf(LauncherWindow window);

// The rectangle of a picture-button image (odd or even index); empty when there is none.
Rect ButtonRect(const WindowLayout& layout, int index);
// The content path of a picture-button image.
std::string ButtonImagePath(const WindowLayout& layout, int index);

// What lies under a point of a window. Only visible picture-button images count; labels that
// are not links, frames and the caption of an option button are neither buttons nor background.
struct Hit {
    enum class Kind { Nothing, Background, Button, Link, Option };
    Kind kind = Kind::Nothing;
    int button = 0;
    LinkLabel link = LinkLabel::None;
    OptionButton option = OptionButton::Normal;
};
Hit HitTest(const WindowLayout& layout, const PictureButtons& shown, int x, int y);

bool Contains(const Rect& r, int x, int y);
