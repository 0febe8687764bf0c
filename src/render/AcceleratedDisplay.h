#pragma once
// Where the accelerated back end draws and how its frames reach the screen, kept apart from the
// drawing itself. Two kinds:
// - off screen: SDL's software renderer drawing into an 800 x 600 surface (no window, tests,
//   screenshots); the surface is the frame.
// - a window: the window's SDL renderer (the GPU where there is one, SDL's software renderer
//   where there is none) drawing into an 800 x 600 target texture, which presenting scales into
//   the window, aspect kept. Without target textures it draws into the window directly.
#include <memory>
#include <string>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Window;

class AcceleratedDisplay {
public:
    static std::unique_ptr<AcceleratedDisplay> OpenOffscreen(std::string* error);
    static std::unique_ptr<AcceleratedDisplay> OpenWindow(SDL_Window* window, std::string* error);
    ~AcceleratedDisplay();
    AcceleratedDisplay(const AcceleratedDisplay&) = delete;
    AcceleratedDisplay& operator=(const AcceleratedDisplay&) = delete;

    SDL_Renderer* Renderer() const { return m_renderer; }
    // The name of SDL's renderer ("software", "opengl", ...).
    std::string DriverName() const;

    // Starts a frame: draws into the frame from now on, cleared to black.
    void BeginFrame();
    // Shows the frame (off screen: only finishes the drawing).
    void Present();
    // The frame as drawn so far, as an 800 x 600 32-bit surface owned by the display (valid
    // until the next call of any kind); nullptr when it cannot be read.
    SDL_Surface* Frame();

private:
    AcceleratedDisplay() = default;

    SDL_Renderer* m_renderer = nullptr;
    bool m_ownsRenderer = false;
    bool m_offscreen = false;
    SDL_Surface* m_surface = nullptr;  // off screen: the frame; a window: a copy read back
    SDL_Texture* m_target = nullptr;   // a window: the frame, when target textures work
};
