#pragma once
// A picture of the accelerated back end: an SDL texture (32-bit with alpha) made from a bitmap
// whose key-coloured pixels became transparent black, and the pixels it was made from, kept so
// that tinting or refilling the picture can upload them again.
#include <cstdint>
#include <memory>
#include <string>

#include "render/Renderer.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

class AcceleratedPicture final : public Picture {
public:
    // Takes the pixels of any surface; pixels of exactly the key colour become transparent.
    // nullptr with a reason when SDL cannot convert or make the texture (too large for it).
    static std::unique_ptr<AcceleratedPicture> FromSurface(SDL_Renderer* renderer, SDL_Surface* source, RGB key,
                                                           std::string* error);
    ~AcceleratedPicture() override;
    AcceleratedPicture(const AcceleratedPicture&) = delete;
    AcceleratedPicture& operator=(const AcceleratedPicture&) = delete;

    int Width() const override;
    int Height() const override;
    SDL_Texture* Texture() const { return m_texture; }
    // The pixels the texture shows (ARGB8888; transparent where the key colour was).
    SDL_Surface* Pixels() const { return m_pixels; }
    // True when some pixel is transparent: only then must drawing blend.
    bool HasTransparentPixels() const { return m_transparent; }

    // Takes over the pixels and texture of another picture (refilling from the file).
    void TakePixelsOf(AcceleratedPicture& other);
    // Every pixel within width x height takes the colour (red * 65536 + green * 256 + blue).
    void Fill(int width, int height, std::uint32_t rgb);
    // Every opaque pixel within width x height takes the colour; transparent ones stay.
    void Tint(int width, int height, RGB colour);

private:
    AcceleratedPicture() = default;
    bool Upload();

    SDL_Renderer* m_renderer = nullptr;
    SDL_Surface* m_pixels = nullptr;  // ARGB8888, what the texture shows
    SDL_Texture* m_texture = nullptr;
    bool m_transparent = false;
};
