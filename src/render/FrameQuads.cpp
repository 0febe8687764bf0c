/*
 * Turns a frame copy, a stretched frame or a point sprite into a four-corner textured quad whose
 * texture positions are in texture pixels. The copy and stretch paths first pass their rectangles
 * through the clipping functions and give nullopt whenever those find nothing visible; the sprite
 * path does no clipping.
 */
#include "render/FrameQuads.h"

#include "render/FrameClip.h"

namespace {

TexturedQuad Quad(float left, float top, float right, float bottom, float u0, float v0, float u1, float v1,
                  ARGB colour = kOpaqueWhite) {
    // Corners run top left, top right, bottom right, bottom left, all with the same colour.
    return TexturedQuad{{{left, top, u0, v0, colour},
                         {right, top, u1, v0, colour},
                         {right, bottom, u1, v1, colour},
                         {left, bottom, u0, v1, colour}}};
}

}  // namespace

std::optional<TexturedQuad> FrameCopyQuad(Rect source, int x, int y, int pictureWidth, int pictureHeight) {
    auto clip = ClipFrameCopy(source, x, y, pictureWidth, pictureHeight);
    if (!clip) return std::nullopt;
    const Rect& s = clip->source;
    return Quad(float(clip->x), float(clip->y), float(clip->x + s.w), float(clip->y + s.h), float(s.x), float(s.y),
                float(s.x + s.w), float(s.y + s.h));
}

std::optional<TexturedQuad> FrameStretchQuad(Rect source, Rect destination, int pictureWidth, int pictureHeight) {
    auto clip = ClipFrameStretch(source, destination, pictureWidth, pictureHeight);
    if (!clip) return std::nullopt;
    const Rect &s = clip->source, &d = clip->destination, &v = clip->visible;
    // Maps a screen column to a picture column by the scale of the whole rectangles, so cutting
    // the destination moves the texture edge in proportion: a 100-wide source over a destination
    // at x = -50, 200 wide, is visible from 0, and u(0) = 0 + 50 * 100 / 200 = 25.
    auto u = [&](int screenX) { return float(s.x) + float(screenX - d.x) * float(s.w) / float(d.w); };
    auto t = [&](int screenY) { return float(s.y) + float(screenY - d.y) * float(s.h) / float(d.h); };
    return Quad(float(v.x), float(v.y), float(v.x + v.w), float(v.y + v.h), u(v.x), t(v.y), u(v.x + v.w),
                t(v.y + v.h));
}

// The square may reach past the screen's edges, since nothing here clips it.
TexturedQuad SpriteQuad(const PointSprite& sprite, float size, int textureWidth, int textureHeight) {
    float half = size / 2;
    return Quad(sprite.x - half, sprite.y - half, sprite.x + half, sprite.y + half, 0, 0, float(textureWidth),
                float(textureHeight), sprite.colour);
}
