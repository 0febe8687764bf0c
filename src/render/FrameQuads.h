#pragma once
// The quads the accelerated back end draws, worked out without SDL: a frame copy clipped to the
// screen (the source cut by the same amounts, so the visible part lands where it would have
// been), a stretched frame, and a point sprite's square.
#include <optional>

#include "render/Renderer.h"

// nullopt when nothing of the frame is visible.
std::optional<TexturedQuad> FrameCopyQuad(Rect source, int x, int y, int pictureWidth, int pictureHeight);
// The source stretched over the destination; only the visible part of the destination is kept,
// with the texture positions that belong to it.
std::optional<TexturedQuad> FrameStretchQuad(Rect source, Rect destination, int pictureWidth, int pictureHeight);
// A size x size square of the whole texture centred on the sprite, in the sprite's colour.
TexturedQuad SpriteQuad(const PointSprite& sprite, float size, int textureWidth, int textureHeight);
