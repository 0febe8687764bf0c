// The photo wizard's picture buttons, in the launcher's look: each in its normal look and, as
// "<name>_on", lit up for the pointer hovering over it. The wizard shares the launcher's
// minimise, beep and close buttons.
#include "DemoAssets.h"
#include "DemoFigures.h"

using P = Palette;

namespace {

struct WizardButton {
    const char* name;
    int w, h;
    Rgb face;
    const char* label;
    int size;
};

void AddWizardPictures(std::vector<PictureJob>& jobs) {
    const WizardButton buttons[] = {
        {"back", 120, 44, P::violet, "BACK", 22},        {"next", 120, 44, P::green, "NEXT", 22},
        {"browse", 160, 44, P::teal, "BROWSE...", 20},   {"previous", 120, 44, P::violet, "BACK", 22},
        {"undo", 120, 44, P::indigo, "UNDO", 22},        {"reset", 120, 44, P::red, "RESET", 22},
        {"up", 48, 40, P::indigo, "UP", 14},             {"down", 48, 40, P::indigo, "DOWN", 12},
        {"left", 48, 40, P::indigo, "LEFT", 12},         {"right", 48, 40, P::indigo, "RIGHT", 11},
        {"finish", 120, 44, P::green, "FINISH", 22},     {"open", 120, 40, P::green, "OPEN", 22},
        {"cancel", 120, 40, P::violet, "CANCEL", 20},    {"rowsup", 32, 32, P::indigo, "^", 16},
        {"rowsdown", 32, 32, P::indigo, "v", 16},
    };
    for (const auto& b : buttons) {
        jobs.push_back({std::string("Info/launcher/") + b.name + ".bmp",
                        [b] { return LabelButton(b.w, b.h, b.face, b.label, b.size); }});
        jobs.push_back({std::string("Info/launcher/") + b.name + "_on.bmp",
                        [b] { return LabelButton(b.w, b.h, Mix(b.face, P::white, 0.35), b.label, b.size); }});
    }
}

}  // namespace

DemoAssetSection wizardSection{AddWizardPictures, nullptr};
