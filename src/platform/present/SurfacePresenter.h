#pragma once
// The window's own surface (X shared memory on X11): changed rectangles are copied, or scaled in
// software, straight into it and only they are sent to the window system.
#include "platform/present/FrameScaler.h"
#include "platform/present/Presenter.h"

class SurfacePresenter : public Presenter {
public:
    explicit SurfacePresenter(SDL_Window* window) : m_window(window) {}
    PresentPath Path() const override { return PresentPath::WindowSurface; }

protected:
    bool Show(const std::vector<FrameRect>& changed, bool whole) override;

private:
    SDL_Window* m_window;
    FrameScaler m_scaler;
    std::vector<std::uint32_t> m_staging;  // the picture as XRGB, for a surface of another format
};
