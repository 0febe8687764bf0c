#include "platform/dialogs/BorderLines.h"

std::vector<BorderLine> LoadBorders(int width, int height) {
    const int w = width, h = height;
    auto light = [](int i) -> std::uint32_t { return i < 3 ? 0xC0C0C0 : 0xE0E0E0; };
    auto dark = [](int i) -> std::uint32_t { return i < 3 ? 0x404040 : 0x808080; };
    std::vector<BorderLine> lines;
    // Side by side rather than ring by ring: the outer left and right lines then stay whole
    // where the inner top lines would cross them.
    for (int i = 0; i < 4; ++i) lines.push_back({0, i, w - i, i, light(i)});
    for (int i = 0; i < 4; ++i) lines.push_back({i, h - i - 1, w, h - i - 1, dark(i)});
    for (int i = 0; i < 4; ++i) lines.push_back({w - i - 1, i, w - i - 1, h - i - 1, dark(i)});
    for (int i = 0; i < 4; ++i) lines.push_back({i, i, i, h - i - 1, light(i)});
    return lines;
}
