// The booster game (the Bobbler on the launch pad): the rusty blobs with their patch fading away,
// the row of hearts that shows the lives left (and says oops when one goes out), and the rule
// spoken when the game's panel shows.
#include "DemoAssets.h"
#include "DemoFigures.h"

using P = Palette;

namespace {

constexpr int kCell = 64;

// Frames w1, w2 (the blob wobbling), patch, fade1, fade2 (the patch shrinking away) and a
// key-coloured corner for the frame "gone", which shows nothing and cannot be clicked.
Canvas BadCell(Rgb body) {
    Canvas c(6 * kCell, kCell);
    DrawBlob(Pen(c, 0, 0, 1), body, 0);
    DrawBlob(Pen(c, kCell, 0, 1), body, 1);
    DrawPatch(Pen(c, 2 * kCell, 0, 1));
    const double scales[2] = {0.6, 0.3};
    for (int k = 0; k < 2; ++k) {
        double s = scales[k];
        double x = (3 + k) * kCell + kCell * (1 - s) / 2, y = kCell * (1 - s) / 2;
        DrawPatch(Pen(c, x, y, s));
        // Sparkles flying off the shrinking patch.
        double cx = (3 + k) * kCell + kCell / 2.0, cy = kCell / 2.0, r = 14 + 12 * k;
        for (int a = 0; a < 4; ++a) {
            double dx = (a % 2 ? 1 : -1) * r * 0.7, dy = (a / 2 ? 1 : -1) * r * 0.7;
            c.Star(cx + dx, cy + dy, 5 - k, 2, 4, P::yellow);
        }
    }
    return c;
}

void Heart(Canvas& c, double cx, double cy, Rgb colour) {
    c.Disc(cx - 6, cy - 3, 7, colour);
    c.Disc(cx + 6, cy - 3, 7, colour);
    c.Polygon({{cx - 12.5, cy}, {cx + 12.5, cy}, {cx, cy + 13}}, colour);
}

constexpr int kLivesW = 180, kLivesH = 44, kLives = 5;

// One frame per number of lives left, from five (frame 0, the state "default") down to none.
Canvas LivesSheet() {
    Canvas c(kLivesW * (kLives + 1), kLivesH);
    for (int lost = 0; lost <= kLives; ++lost) {
        int x0 = lost * kLivesW;
        c.RoundRect(x0, 0, kLivesW, kLivesH, 14, P::amber);
        c.RoundRect(x0 + 3, 3, kLivesW - 6, kLivesH - 6, 12, P::deep);
        for (int k = 0; k < kLives; ++k) {
            bool left = k < kLives - lost;
            Heart(c, x0 + 26 + k * 32, 20, left ? P::red : Mix(P::steel, P::deep, 0.5));
        }
    }
    return c;
}

void AddBoosterPictures(std::vector<PictureJob>& jobs) {
    const std::string B = "Info/boosterbobbler/";
    const Rgb blobColours[6] = {P::rust, Rgb{90, 170, 60}, Rgb{150, 60, 170}, Rgb{200, 60, 60}, Rgb{130, 90, 50}, Rgb{40, 150, 150}};
    for (int i = 0; i < 6; ++i) {
        Rgb colour = blobColours[i];
        jobs.push_back({B + "cell" + std::to_string(i + 1) + ".bmp", [colour] { return BadCell(colour); }});
    }
    jobs.push_back({B + "lives/lives.bmp", LivesSheet});
}

void AddBoosterSounds(std::vector<SoundJob>& jobs) {
    jobs.push_back(SpokenLine("Info/boosterbobbler/play1/rule.wma",
                              "Tap the rusty blobs to patch the booster. Do not tap the shiny bolts!"));
    // Said by the hearts whenever one goes out.
    jobs.push_back(SpokenLine("Info/boosterbobbler/lives/oops.wma", "Oops! Tap only the rusty blobs."));
}

DemoAssetSection section{AddBoosterPictures, AddBoosterSounds};

}  // namespace
