#pragma once
// A renderer's streaming texture: the changed rectangles are uploaded and the graphics processor
// scales the frame into the window.
#include "platform/present/Presenter.h"

struct SDL_Renderer;
struct SDL_Texture;

class TexturePresenter : public Presenter {
public:
    static std::unique_ptr<TexturePresenter> Create(SDL_Window* window);
    ~TexturePresenter() override;
    PresentPath Path() const override { return PresentPath::Texture; }

protected:
    bool Show(const std::vector<FrameRect>& changed, bool whole) override;

private:
    TexturePresenter() = default;
    SDL_Renderer* m_renderer = nullptr;
    SDL_Texture* m_texture = nullptr;
};
