/*
 * Draws the loading dialog at a fixed 560 by 170 pixels. Open makes the dialog window, and Show
 * repaints the whole dialog on each call with a bar of the width it is given; a negative width
 * hides the dialog instead.
 */
#include "shell/LoadingWindow.h"

#include "platform/dialogs/BorderLines.h"
#include "platform/dialogs/DialogWindow.h"
#include "shell/StudioAddresses.h"

namespace {
constexpr int kWidth = 560;
constexpr int kHeight = 170;
constexpr int kBarX = 30;
constexpr int kBarY = 80;
constexpr int kBarMax = 500;  // the bar is 500 pixels at 100 %
constexpr std::uint32_t kBackground = 0x1B1F4A;
constexpr std::uint32_t kBarColour = 0xFFB02E;
constexpr std::uint32_t kText = 0xFFFFFF;
}  // namespace

// Returns null when no dialog window can be opened.
std::unique_ptr<LoadingWindow> LoadingWindow::Open() {
    auto window = DialogWindow::Open("Loading Game...", kWidth, kHeight, false);
    if (!window) return nullptr;
    std::unique_ptr<LoadingWindow> w(new LoadingWindow());
    w->m_window = std::move(window);
    return w;
}

LoadingWindow::~LoadingWindow() = default;

void LoadingWindow::Show(int barWidth, const std::string& label) {
    // LoadingProgress passes -1 when the bar is turned off, so the dialog is hidden and nothing is
    // drawn.
    if (barWidth < 0) {
        m_window->Show(false);
        return;
    }
    DialogWindow& w = *m_window;
    w.FillRect(0, 0, kWidth, kHeight, kBackground);
    for (const auto& line : LoadBorders(kWidth, kHeight)) w.DrawLine(line.x1, line.y1, line.x2, line.y2, line.colour);
    TextStyle title;
    title.size = 30;
    title.bold = true;
    title.centred = true;
    title.colour = kText;
    w.DrawText(0, 18, kWidth, 44, "Loading Game...", title);
    // The full-length track is drawn first so the filled part drawn next covers it from the left:
    // a width of 250 fills half of the 500-pixel track.
    w.FillRect(kBarX, kBarY, kBarMax, 22, 0x2E3470);
    w.FillRect(kBarX, kBarY, barWidth, 22, kBarColour);
    TextStyle small;
    small.size = 14;
    small.centred = true;
    small.colour = kText;
    w.DrawText(0, 110, kWidth, 20, label, small);
    w.DrawText(0, 136, kWidth, 20, std::string(kMakerName) + "  " + kMakerWebPage, small);
    w.Show(true);
    w.Present();
}
