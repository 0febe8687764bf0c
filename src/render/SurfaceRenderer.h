#pragma once
// The shipped back end: an 800 x 600 back surface in system memory (32-bit XRGB, or 16-bit
// 5-6-5 at colour depth 16) into which frames are copied with the key colour transparent.
// The back surface is never cleared: every screen covers it with its own background.
// Presenting hands the back surface to the game window; without a window (headless) frames
// are only drawn into the back surface.
//
// Frame copies are gathered and done when the frame is presented (or anything looks at the
// back surface or changes a picture), one band of rows at a time in drawing order: the band
// stays in the cache while the background and every frame over it are copied in, instead of
// the whole back surface going out to memory and coming back for each layer.
#include <cstdint>
#include <memory>
#include <vector>

#include "render/Renderer.h"

struct SDL_Surface;
class SurfacePicture;

class SurfaceRenderer : public Renderer {
public:
    SurfaceRenderer() : SurfaceRenderer(CopyMode::KeyTransparent) {}
    ~SurfaceRenderer() override;

    bool OpenDisplay(Window* window, bool fullScreen, int colourDepth) override;
    std::shared_ptr<Picture> LoadPicture(const std::string& realPath, std::string* error) override;
    bool RestorePicture(Picture& picture, const std::string& realPath) override;
    void BeginFrame() override;
    void DrawPictureRect(Picture& picture, Rect source, int x, int y) override;
    void DrawPictureStretched(Picture& picture, Rect source, Rect destination) override;
    void PresentFrame() override;
    void FillPicture(Picture& picture, int width, int height, std::uint32_t colour) override;
    void TintPicture(Picture& picture, int width, int height, RGB colour) override;
    // Every pixel of a frame counts as opaque here.
    std::optional<RGB> PicturePixel(Picture&, int, int) override { return std::nullopt; }
    std::shared_ptr<Picture> CreatePaintPicture(int width, int height) override;
    std::shared_ptr<Picture> ReadPaintPicture(const std::string& bytes, const std::string& name,
                                              std::string* error) override;
    std::string PaintPictureBytes(Picture& picture) override;
    void CopyToPaintPicture(Picture& from, Rect source, Picture& to, Rect destination, bool skipKey) override;
    PaintPixels LockPaintPixels(Picture& picture) override;
    void UnlockPaintPixels(Picture& picture) override;
    RGB BackPixel(int x, int y) const override;
    bool SaveScreenshot(const std::string& realPath) const override;

    // The back surface's pixel value of the key colour, from its channel masks.
    std::uint32_t KeyPixelValue() const { return m_keyPixel; }
    // Bits per pixel of the back surface (32 or 16); 0 before the display is open.
    int ColourDepth() const;
    // Fills the whole back surface with one colour (pictures drawn off the screen, such as the
    // launcher's character, start from the key colour so what stays key is see-through).
    void ClearBack(RGB colour);
    // Raw pixel value of the back surface (tests of the 16-bit format).
    std::uint32_t BackPixelValue(int x, int y) const;

protected:
    enum class CopyMode { KeyTransparent, Opaque };
    explicit SurfaceRenderer(CopyMode mode) : m_mode(mode) {}

    // Makes the 800 x 600 back surface at 32 or 16 bits; false when SDL cannot.
    bool CreateBackSurface(int bitsPerPixel);
    SurfacePicture* Own(Picture& picture) const;

    Window* m_window = nullptr;

private:
    // A frame copy not done yet, already clipped; it keeps its picture alive until it is done.
    struct PendingCopy {
        std::shared_ptr<SurfacePicture> picture;
        Rect source;
        int x, y;
    };

    std::unique_ptr<SurfacePicture> ReadPicture(const std::string& realPath, std::string* error) const;
    std::uint32_t PictureFormat() const;
    void CopyNow(SurfacePicture& picture, Rect source, int x, int y) const;
    // Does the gathered copies. Const because the back surface's content, as everyone sees it,
    // already includes them.
    void Flush() const;

    CopyMode m_mode;
    SDL_Surface* m_back = nullptr;
    std::uint32_t m_keyPixel = 0;
    mutable std::vector<PendingCopy> m_pending;
};
