#pragma once
// A picture of the surface back ends: an SDL surface over a pixel buffer the picture owns, in
// the back surface's pixel format, with the table of its opaque runs for keyed copies. The
// pixels stay addressable at all times, so reading one never costs a decode.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "render/OpaqueRuns.h"
#include "render/PaintPixels.h"
#include "render/Renderer.h"

struct SDL_Surface;
struct SDL_PixelFormat;

class SurfacePicture final : public Picture, public std::enable_shared_from_this<SurfacePicture> {
public:
    // Takes the pixels of any surface, converted to pixelFormat (an SDL_PIXELFORMAT_* value);
    // pixels of the key colour stay exactly the key pixel value. With keyed set they become
    // transparent in copies (also as SDL's colour key). nullptr when SDL cannot convert.
    static std::unique_ptr<SurfacePicture> FromSurface(SDL_Surface* source, std::uint32_t pixelFormat, bool keyed,
                                                       std::string* error);
    // A painting picture (32-bit XRGB, keyed) of width x height, every pixel the key colour.
    static std::unique_ptr<SurfacePicture> Blank(int width, int height, std::string* error);
    ~SurfacePicture() override;
    SurfacePicture(const SurfacePicture&) = delete;
    SurfacePicture& operator=(const SurfacePicture&) = delete;

    int Width() const override;
    int Height() const override;

    SDL_Surface* Surface() const { return m_surface; }
    bool Keyed() const { return m_keyed; }
    std::uint32_t KeyPixel() const { return m_keyPixel; }
    // True when some pixel has the key colour (only then do keyed copies need the colour key).
    bool HasKeyPixels() const { return Runs().HasGaps(); }
    const OpaqueRuns& Runs() const;
    std::uint32_t PixelValue(int x, int y) const;
    std::optional<RGB> Colour(int x, int y) const;

    // Takes over the pixels of another picture of the same format (refilling from the file).
    void TakePixelsOf(SurfacePicture& other);
    // Fills 0,0,width,height with a raw pixel value (cut to the picture).
    void FillRaw(int width, int height, std::uint32_t pixel);
    // Every pixel within width x height that is not the key pixel value becomes the colour.
    void Tint(int width, int height, RGB colour);

    // Painting pictures only (32-bit XRGB): the pixels for direct work; none for other pictures.
    bool IsPaintPicture() const;
    PaintPixels OpenPixels();
    // After the pixels were changed directly: the opaque runs are found again when next needed.
    void PixelsChanged() { m_runsStale = true; }

private:
    SurfacePicture() = default;
    // Brackets a change of the pixels, after which the opaque runs are found again.
    template <typename Change>
    void ChangePixels(Change change);

    std::unique_ptr<std::uint8_t[]> m_pixels;
    SDL_Surface* m_surface = nullptr;
    std::uint32_t m_keyPixel = 0;
    bool m_keyed = false;
    // Found again lazily: a painting changes many times between two frames.
    mutable OpaqueRuns m_runs;
    mutable bool m_runsStale = false;
};
