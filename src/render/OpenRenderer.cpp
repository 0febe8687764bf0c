/*
 * Opens one drawing back end by trying candidates in turn, telling the player through message
 * boxes when one fails, and returns an OpenedRenderer whose null renderer means nothing opened.
 * The default pair is the surface renderer with the plain renderer as fallback. The accelerated
 * path tries its renderer first and, when that fails, runs the whole default pair and attaches a
 * notice.
 */
#include "render/OpenRenderer.h"

#include "platform/MessageBoxes.h"
#include "render/AcceleratedRenderer.h"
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
    // A null preferred back end counts as a failure and leads to the warning and the fallback.
    if (preferred && preferred->OpenDisplay(window, fullScreen, colourDepth)) {
        opened.renderer = std::move(preferred);
        opened.directXOn = true;
        opened.fullScreen = fullScreen;
        return opened;
    }
    // This warning appears each time the preferred back end fails, before the fallback is tried.
    boxes.Show(kAppTitle,
               "Warning: Could not initialize DirectX. Trying to initialize in normal window mode. Contact " +
                   supportEmail + " if it does not work properly.");
    // The fallback is always opened windowed whatever fullScreen asked, so directXOn and
    // fullScreen stay false.
    if (fallback && fallback->OpenDisplay(window, false, colourDepth)) {
        opened.renderer = std::move(fallback);
        return opened;
    }
    // With both failing the renderer stays null and only this message is left; the caller must end
    // the program.
    boxes.Show(kAppTitle, "Could not initialize graphics. E-mail " + supportEmail + " for help.");
    return opened;
}

OpenedRenderer OpenAcceleratedOrSurface(std::unique_ptr<Renderer> accelerated, Window* window, bool fullScreen,
                                        int colourDepth, MessageBoxes& boxes, const std::string& supportEmail) {
    if (accelerated && accelerated->OpenDisplay(window, fullScreen, colourDepth)) {
        OpenedRenderer opened;
        opened.renderer = std::move(accelerated);
        opened.directXOn = true;
        opened.fullScreen = fullScreen;
        opened.accelerated = true;
        return opened;
    }
    std::string reason;
    // Only an AcceleratedRenderer with a non-empty OpenError adds a reason; any other Renderer
    // passed in gives the notice without the parenthesis.
    if (auto* own = dynamic_cast<AcceleratedRenderer*>(accelerated.get()); own && !own->OpenError().empty())
        reason = " (" + own->OpenError() + ")";
    // The notice is set even when the default pair also fails, and accelerated stays false.
    OpenedRenderer opened = OpenRenderer(window, fullScreen, colourDepth, boxes, supportEmail);
    opened.notice = "The accelerated renderer could not start" + reason +
                    "; the game draws with the surface renderer, without particle effects.";
    return opened;
}

OpenedRenderer OpenRendererOfChoice(RendererChoice choice, Window* window, bool fullScreen, int colourDepth,
                                    MessageBoxes& boxes, const std::string& supportEmail) {
    if (choice == RendererChoice::Accelerated)
        return OpenAcceleratedOrSurface(std::make_unique<AcceleratedRenderer>(), window, fullScreen, colourDepth, boxes,
                                        supportEmail);
    // The Surface choice goes straight to the default pair, with no notice.
    return OpenRenderer(window, fullScreen, colourDepth, boxes, supportEmail);
}
