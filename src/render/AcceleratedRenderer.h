#pragma once
// The accelerated back end: pictures become textures with the key colour transparent, frames
// are drawn as textured quads (SDL_RenderGeometry), point sprites as small textured quads with
// their colour and alpha, added to what is there. The frame is cleared to black at its start.
// With a window it draws through the window's SDL renderer (the GPU where there is one);
// without one (headless, tests) through SDL's software renderer into an 800 x 600 surface.
//
// Under this back end every pixel of a frame counts as opaque for hit tests, and "fillcolor"
// is ignored, as the accelerated back end always did; "changebitmapcolor" tints as elsewhere.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "render/Renderer.h"

class AcceleratedDisplay;
class AcceleratedPicture;
class SurfacePicture;
class SurfaceRenderer;
struct SDL_Vertex;

class AcceleratedRenderer final : public Renderer {
public:
    AcceleratedRenderer();
    ~AcceleratedRenderer() override;

    bool OpenDisplay(Window* window, bool fullScreen, int colourDepth) override;
    std::shared_ptr<Picture> LoadPicture(const std::string& realPath, std::string* error) override;
    bool RestorePicture(Picture& picture, const std::string& realPath) override;
    void BeginFrame() override;
    void DrawPictureRect(Picture& picture, Rect source, int x, int y) override;
    void DrawPictureStretched(Picture& picture, Rect source, Rect destination) override;
    void PresentFrame() override;
    void FillPicture(Picture& picture, int width, int height, std::uint32_t colour) override;
    void TintPicture(Picture& picture, int width, int height, RGB colour) override;
    std::optional<RGB> PicturePixel(Picture&, int, int) override { return std::nullopt; }
    RGB BackPixel(int x, int y) const override;
    bool SaveScreenshot(const std::string& realPath) const override;

    bool DrawsQuads() const override { return true; }
    std::shared_ptr<Picture> LoadTexture(const std::string& realPath, RGB key, std::string* error) override;
    void DrawQuads(Picture& texture, std::span<const TexturedQuad> quads, QuadBlend blend) override;
    void DrawPointSprites(Picture& texture, std::span<const PointSprite> sprites, float size) override;

    // Painting pictures are the surface back end's own pixels, worked on by it; they are shown
    // through a texture made again whenever the painting has changed.
    std::shared_ptr<Picture> CreatePaintPicture(int width, int height) override;
    std::shared_ptr<Picture> ReadPaintPicture(const std::string& bytes, const std::string& name,
                                              std::string* error) override;
    std::string PaintPictureBytes(Picture& picture) override;
    void CopyToPaintPicture(Picture& from, Rect source, Picture& to, Rect destination, bool skipKey) override;
    PaintPixels LockPaintPixels(Picture& picture) override;
    void UnlockPaintPixels(Picture& picture) override;

    // SDL's renderer in use ("software", "opengl", ...); empty before the display is open.
    std::string DriverName() const;
    // Why OpenDisplay failed.
    const std::string& OpenError() const { return m_openError; }

private:
    std::unique_ptr<AcceleratedPicture> Read(const std::string& realPath, RGB key, std::string* error) const;
    // Adds one quad to the batch being built.
    void AddQuad(const TexturedQuad& quad, const AcceleratedPicture& texture);
    // Draws the batch with one geometry call.
    void DrawBatch(AcceleratedPicture& texture, int blendMode);

    // The texture of a picture to draw: its own, or a painting's (made again when stale).
    AcceleratedPicture* Drawable(Picture& picture);
    void PaintingChanged(Picture& picture);

    std::unique_ptr<AcceleratedDisplay> m_display;
    std::unique_ptr<SurfaceRenderer> m_painter;
    struct PaintingTexture {
        std::weak_ptr<SurfacePicture> owner;  // a new painting at a freed address starts afresh
        std::unique_ptr<AcceleratedPicture> texture;
        bool stale = true;
    };
    std::map<const Picture*, PaintingTexture> m_paintings;
    // Set when frames are drawn off screen and handed to the window's own presenting (no GPU:
    // the window shows only what changed, and no second renderer fights the window surface).
    Window* m_window = nullptr;
    std::string m_openError;
    // Kept from call to call so drawing does not allocate.
    std::vector<SDL_Vertex> m_vertices;
    std::vector<int> m_indices;
};
