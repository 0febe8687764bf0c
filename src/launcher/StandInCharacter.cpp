/*
 * A built-in 160x320 figure drawn from filled rectangles and ellipses. Each Draw counts one tick
 * and paints over the key-coloured image it is given, leaving the rest see-through. TurnOff has
 * nothing to release.
 */
#include "launcher/RoleModelCharacter.h"

namespace {

class StandInCharacter : public RoleModelCharacter {
public:
    int Width() const override { return 160; }
    int Height() const override { return 320; }

    void Draw(PixelImage& into) override {
        // Counted per Draw call, so the animation's speed follows the rate of the view's timer.
        ++m_ticks;
        const std::uint32_t suit = 0xF0F0F0, trim = 0x3060C0, skin = 0xF2C49B, visor = 0x80C0FF, boots = 0x404040;
        Ellipse(into, 40, 20, 80, 80, suit);   // helmet
        Ellipse(into, 52, 34, 56, 52, visor);  // visor
        Ellipse(into, 60, 42, 40, 40, skin);   // face
        into.FillRect(70, 56, 5, 5, 0x202020); // eyes
        into.FillRect(86, 56, 5, 5, 0x202020);
        into.FillRect(72, 70, 16, 3, 0xC04040);  // smile
        into.FillRect(45, 104, 70, 110, suit);   // body
        into.FillRect(45, 150, 70, 10, trim);
        into.FillRect(50, 214, 25, 80, suit);  // legs
        into.FillRect(85, 214, 25, 80, suit);
        into.FillRect(46, 294, 32, 16, boots);
        into.FillRect(82, 294, 32, 16, boots);
        into.FillRect(20, 108, 25, 80, suit);  // arm hanging
        // The other arm waves for two seconds out of every six (ticks of 100 ms).
        bool waving = (m_ticks / 10) % 6 < 2;
        if (waving) {
            // While waving the raised arm drops 8 px every other half-second: ticks 0-4 of each
            // ten at 0, ticks 5-9 at 8.
            int lift = (m_ticks % 10) < 5 ? 0 : 8;
            into.FillRect(115, 40 + lift, 25, 72, suit);
            Ellipse(into, 112, 24 + lift, 30, 30, suit);
        } else {
            into.FillRect(115, 108, 25, 80, suit);
        }
    }

    void TurnOff() override {}

private:
    // Fills the pixels whose centres fall inside the ellipse inscribed in the w x h rectangle; Set
    // drops any that lie outside the image.
    static void Ellipse(PixelImage& into, int x, int y, int w, int h, std::uint32_t colour) {
        double cx = x + w / 2.0, cy = y + h / 2.0, rx = w / 2.0, ry = h / 2.0;
        for (int py = y; py < y + h; ++py)
            for (int px = x; px < x + w; ++px) {
                double nx = (px + 0.5 - cx) / rx, ny = (py + 0.5 - cy) / ry;
                if (nx * nx + ny * ny <= 1.0) into.Set(px, py, colour);
            }
    }
    unsigned m_ticks = 0;
};

}  // namespace

std::unique_ptr<RoleModelCharacter> MakeStandInCharacter() { return std::make_unique<StandInCharacter>(); }
