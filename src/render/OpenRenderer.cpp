#include "render/OpenRenderer.h"

#include "platform/MessageBoxes.h"
#include "render/PlainRenderer.h"
#include "render/SurfaceRenderer.h"
#include "shell/ContentFiles.h"

OpenedRenderer OpenRenderer(Window* window, bool fullScreen, int colourDepth, MessageBoxes& boxes,
                            const std::string& supportEmail) {
    return OpenRenderer(std::make_unique<SurfaceRenderer>(), std::make_unique<PlainRenderer>(), window, fullScreen,
                        colourDepth, boxes, supportEmail);
}

OpenedRenderer OpenRenderer(std::unique_ptr<Renderer> preferred, std::unique_ptr<Renderer> fallback, Window* window,
                            bool fullScreen, int colourDepth, MessageBoxes& boxes, const std::string& supportEmail) {
    OpenedRenderer opened;
    if (preferred && preferred->OpenDisplay(window, fullScreen, colourDepth)) {
        opened.renderer = std::move(preferred);
        opened.directXOn = true;
        opened.fullScreen = fullScreen;
        return opened;
    }
    boxes.Show(kAppTitle,
               "Warning: Could not initialize DirectX. Trying to initialize in normal window mode. Contact " +
                   supportEmail + " if it does not work properly.");
    if (fallback && fallback->OpenDisplay(window, false, colourDepth)) {
        opened.renderer = std::move(fallback);
        return opened;
    }
    boxes.Show(kAppTitle, "Could not initialize graphics. E-mail " + supportEmail + " for help.");
    return opened;
}
