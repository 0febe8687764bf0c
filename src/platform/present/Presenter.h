#pragma once
// Puts the game's 800 x 600 frames on the game window, the cheapest way the machine allows:
//   WindowSurface - the window's own surface, updated rectangle by rectangle, no GL at all; when
//                   the window is not 800 x 600 the frame is scaled in software (FrameScaler);
//   Texture       - a renderer texture, for machines with a graphics processor that scales.
// Both show only what changed: a frame equal to the one shown costs one comparison.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/present/FrameChanges.h"
#include "platform/present/FramePlacement.h"

struct SDL_Window;
struct SDL_Surface;

enum class PresentPath { WindowSurface, Texture };

const char* PresentPathName(PresentPath path);
std::optional<PresentPath> PresentPathFromName(const std::string& name);
// The path for this machine: BUILDAROO_PRESENT ("surface" or "texture") when set, else the
// texture where a graphics processor draws and the window surface where GL would run in software.
PresentPath ChoosePresentPath();

class Presenter {
public:
    static constexpr int kFrameW = 800;
    static constexpr int kFrameH = 600;

    // nullptr (reason on stderr) when the path cannot be set up on this window.
    static std::unique_ptr<Presenter> Create(SDL_Window* window, PresentPath path);
    virtual ~Presenter() = default;
    virtual PresentPath Path() const = 0;

    // Shows an 800 x 600 frame (32-bit XRGB or 16-bit RGB 565; other formats are converted).
    // Only the changes since the last frame go to the window; nothing when there are none.
    // Returns whether anything was presented.
    bool Present(SDL_Surface* frame);
    // The window changed size or lost its content: the next present redraws all of it.
    void Invalidate() { m_changes.MarkAllChanged(); }
    // Where the picture is, in the drawable's pixels, at the last present.
    const FramePlacement& Placement() const { return m_placement; }

protected:
    Presenter() : m_changes(kFrameW, kFrameH) {}
    // Sends the changed rectangles of m_changes.Shown() to the window (all of it, bars
    // included, when whole). False when the window could not take them.
    virtual bool Show(const std::vector<FrameRect>& changed, bool whole) = 0;

    FrameChanges m_changes;
    FramePlacement m_placement;

private:
    std::vector<std::uint32_t> m_converted;  // frames of other formats, as XRGB
};
