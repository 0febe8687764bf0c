#pragma once
// Choosing the drawing back end once at start-up: the surface back end, and when it cannot be
// set up, a warning and the plain back end in a window. When neither works the player is told
// and the program ends. When the accelerated back end is asked for it comes first; when it
// cannot start, the choice goes on as if it had not been asked for, with a notice saying so.
#include <memory>
#include <string>

#include "render/Renderer.h"
#include "shell/StudioAddresses.h"

class MessageBoxes;
class Window;

struct OpenedRenderer {
    std::unique_ptr<Renderer> renderer;  // null: no graphics at all, the program must end
    bool directXOn = false;              // the surface back end runs
    bool fullScreen = false;             // the display is taken full screen
    bool accelerated = false;            // the accelerated back end runs
    std::string notice;                  // why the accelerated back end asked for did not start
};

enum class RendererChoice { Surface, Accelerated };

// The given accelerated back end, or the surface back end's choice when it cannot start.
OpenedRenderer OpenAcceleratedOrSurface(std::unique_ptr<Renderer> accelerated, Window* window, bool fullScreen,
                                        int colourDepth, MessageBoxes& boxes,
                                        const std::string& supportEmail = kSupportAddress);

// The back end the settings or the command line ask for.
OpenedRenderer OpenRendererOfChoice(RendererChoice choice, Window* window, bool fullScreen, int colourDepth,
                                    MessageBoxes& boxes, const std::string& supportEmail = kSupportAddress);

// window may be null (headless). colourDepth is the graphics-mode setting (32 or 16).
OpenedRenderer OpenRenderer(Window* window, bool fullScreen, int colourDepth, MessageBoxes& boxes,
                            const std::string& supportEmail = kSupportAddress);

// The same choice between two given back ends.
OpenedRenderer OpenRenderer(std::unique_ptr<Renderer> preferred, std::unique_ptr<Renderer> fallback, Window* window,
                            bool fullScreen, int colourDepth, MessageBoxes& boxes,
                            const std::string& supportEmail = kSupportAddress);
