#pragma once
// A temp folder for bitmap files and helpers to load them into a renderer and to paint areas
// of its back surface with plain colours.
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>

#include "render/BitmapBytes.h"
#include "render/Renderer.h"
#include "support/TempAppFolder.h"

class RenderFixture : public ::testing::Test {
protected:
    std::string WriteBitmap(const std::string& name, const TestImage& image, int bitCount = 24, bool topDown = false) {
        app.WriteRaw(name, EncodeBitmap(image, bitCount, topDown));
        return Path(name);
    }
    std::string Path(const std::string& name) const { return (app.Root() / name).string(); }

    std::shared_ptr<Picture> Load(Renderer& renderer, const TestImage& image, int bitCount = 24) {
        std::string error;
        auto picture = renderer.LoadPicture(WriteBitmap("pic" + std::to_string(++m_files) + ".bmp", image, bitCount), &error);
        EXPECT_NE(picture, nullptr) << error;
        return picture;
    }

    // Covers the area with one colour, through an opaque picture of that size.
    void Paint(Renderer& renderer, RGB colour, int x, int y, int w, int h) {
        auto picture = Load(renderer, TestImage(w, h, colour));
        if (picture) renderer.DrawPictureRect(*picture, {0, 0, w, h}, x, y);
    }

    TempAppFolder app;

private:
    int m_files = 0;
};

// Colours in failure messages as (r,g,b).
inline void PrintTo(const RGB& c, std::ostream* os) { *os << "(" << int(c.r) << "," << int(c.g) << "," << int(c.b) << ")"; }
