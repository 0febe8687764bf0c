#pragma once
// The renderer operations: the only drawing calls the engine logic makes. Back ends: the
// surface back end (SDL software surfaces, the shipped one), the plain back end (opaque copies,
// pixel-exact hits) and the accelerated one (SDL renderer: textures, quads, point sprites),
// which alone draws textured quads with alpha and point sprites.
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "render/PaintPixels.h"

class Window;

// A loaded picture. Owned through shared_ptr: global pictures are shared by many objects.
class Picture {
public:
    virtual ~Picture() = default;
    virtual int Width() const = 0;
    virtual int Height() const = 0;
};

struct Rect {
    int x = 0, y = 0, w = 0, h = 0;
};

struct RGB {
    std::uint8_t r = 0, g = 0, b = 0;
    bool operator==(const RGB&) const = default;
};

inline constexpr RGB kKeyColour{200, 200, 200};
inline constexpr int kScreenWidth = 800;
inline constexpr int kScreenHeight = 600;

// A colour with alpha packed as 0xAARRGGBB; it multiplies the texture's colour and alpha.
using ARGB = std::uint32_t;
inline constexpr ARGB kOpaqueWhite = 0xFFFFFFFF;

struct PointSprite {
    float x, y;      // centre, in screen pixels
    ARGB colour;
};

// One corner of a textured quad: screen position and texture position, both in pixels (the
// texture position counts pixels of the picture, not fractions of it).
struct QuadVertex {
    float x, y;
    float u, v;
    ARGB colour = kOpaqueWhite;
};

// Four corners in the order left-top, right-top, right-bottom, left-bottom (any convex
// quadrilateral: puzzle pieces may be turned).
struct TexturedQuad {
    QuadVertex corner[4];
};

// How a quad's pixels meet what is drawn already: Alpha blends by the texture's alpha times the
// corner colour's alpha; Additive adds the colour weighted by that alpha (glows, particles).
enum class QuadBlend { Alpha, Additive };

class Renderer {
public:
    virtual ~Renderer() = default;

    // Takes the display. window may be null (headless): everything is drawn into the back
    // surface only. colourDepth is 32 or 16. False when the back end cannot be set up.
    virtual bool OpenDisplay(Window* window, bool fullScreen, int colourDepth) = 0;

    // Reads a Windows bitmap file (real path); the key colour becomes transparent.
    // nullptr with a reason in error when the file is missing, not a bitmap or cut short.
    virtual std::shared_ptr<Picture> LoadPicture(const std::string& realPath, std::string* error) = 0;
    // Refills an existing picture from its file (a shared picture loaded again by an object).
    virtual bool RestorePicture(Picture& picture, const std::string& realPath) = 0;

    virtual void BeginFrame() = 0;
    // Copies the source rectangle to the back surface at (x, y), unscaled, key colour
    // transparent (the plain back end copies opaquely), clipped to the screen.
    virtual void DrawPictureRect(Picture& picture, Rect source, int x, int y) = 0;
    // Stretches the source rectangle over the destination (virtual frames use the 1 x 1 top-left pixel).
    virtual void DrawPictureStretched(Picture& picture, Rect source, Rect destination) = 0;
    virtual void PresentFrame() = 0;

    // Fills the rectangle 0,0,width,height of the picture with red*65536 + green*256 + blue.
    virtual void FillPicture(Picture& picture, int width, int height, std::uint32_t colour) = 0;
    // Every pixel within width x height that is not the key colour takes the colour.
    virtual void TintPicture(Picture& picture, int width, int height, RGB colour) = 0;
    // The colour of one picture pixel, for pixel-exact hit tests; nullopt where the back end
    // counts every pixel of a frame as opaque (the surface back end).
    virtual std::optional<RGB> PicturePixel(Picture& picture, int x, int y) = 0;

    // --- operations only the accelerated back end carries out; the others ignore them ---
    // True for a back end that draws quads and point sprites (and so shows particle effects).
    virtual bool DrawsQuads() const { return false; }
    // Reads a bitmap as a texture whose pixels of the colour key are transparent (the particle
    // textures use black). nullptr with a reason when it cannot be read or is not wanted.
    virtual std::shared_ptr<Picture> LoadTexture(const std::string& realPath, RGB key, std::string* error) {
        (void)realPath, (void)key;
        if (error) *error = "this renderer has no textures";
        return nullptr;
    }
    // Draws textured quads, in order, clipped to the screen.
    virtual void DrawQuads(Picture& texture, std::span<const TexturedQuad> quads, QuadBlend blend) {
        (void)texture, (void)quads, (void)blend;
    }
    // Draws each sprite as a size x size square of the whole texture centred on its point,
    // coloured by its colour, added to what is there (the particles' look).
    virtual void DrawPointSprites(Picture& texture, std::span<const PointSprite> sprites, float size) {
        (void)texture, (void)sprites, (void)size;
    }

    // --- Painting pictures: the 32-bit off-screen pictures the painting canvas works on (see
    // PaintPixels.h), their key colour transparent in every copy. A back end without them
    // answers none and copies nothing.
    // A width x height picture of the key colour.
    virtual std::shared_ptr<Picture> CreatePaintPicture(int width, int height) {
        (void)width, (void)height;
        return nullptr;
    }
    // A Windows bitmap held in memory, read into a painting picture of its own size; nullptr
    // with the reason in error (name is the file the bytes came from, for the message).
    virtual std::shared_ptr<Picture> ReadPaintPicture(const std::string& bytes, const std::string& name,
                                                      std::string* error) {
        (void)bytes, (void)name;
        if (error) *error = "this display cannot paint";
        return nullptr;
    }
    // A painting picture as the bytes of a Windows bitmap file; empty when it cannot.
    virtual std::string PaintPictureBytes(Picture& picture) {
        (void)picture;
        return {};
    }
    // Copies the source rectangle of any picture, scaled, onto the destination rectangle of a
    // painting picture (cut to it). skipKey: the source's key-coloured pixels are left out.
    virtual void CopyToPaintPicture(Picture& from, Rect source, Picture& to, Rect destination, bool skipKey) {
        (void)from, (void)source, (void)to, (void)destination, (void)skipKey;
    }
    // Opens a painting picture's pixels for direct work until UnlockPaintPixels.
    virtual PaintPixels LockPaintPixels(Picture& picture) {
        (void)picture;
        return {};
    }
    virtual void UnlockPaintPixels(Picture& picture) { (void)picture; }

    // The colour of one pixel of the back surface (tests, screenshots).
    virtual RGB BackPixel(int x, int y) const = 0;
    // Writes the last drawn frame as a BMP file.
    virtual bool SaveScreenshot(const std::string& realPath) const = 0;
};
