#pragma once
// A painting canvas made through the real object factory on the surface back end (headless),
// with a small pen table: "dot" (an 8 x 8 pen), "eraser" (a 32 x 32 eraser of the key colour)
// and "star" (a 32 x 32 stamp whose corner pixels are painted, so where it lands can be seen).
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>

#include "canvas/CanvasObject.h"
#include "canvas/CanvasTables.h"
#include "objects/ObjectContent.h"
#include "render/BitmapBytes.h"
#include "render/SurfaceRenderer.h"
#include "shell/Registries.h"

inline constexpr RGB kRedPaint{255, 0, 0};

inline void PrintTo(const RGB& c, std::ostream* os) { *os << "(" << int(c.r) << "," << int(c.g) << "," << int(c.b) << ")"; }

class CanvasFixture : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(renderer.OpenDisplay(nullptr, false, 32));
        app.runtime.renderer = &renderer;
        app.runtime.registries = std::make_unique<Registries>();
        WritePenTable();
    }

    void WritePicture(const std::string& relative, const TestImage& image) { app.WriteRaw(relative, EncodeBitmap(image, 24)); }

    virtual void WritePenTable() {
        app.Write("Info/GlobalReferences/Buttons/Pens/PenData.txt", {"dot dot.bmp a round pen", "eraser eraser.bmp clears"});
        app.Write("Info/GlobalReferences/Buttons/Stamps/StampData.txt", {"star star.bmp"});
        WritePicture("Info/GlobalReferences/Buttons/Pens/dot.bmp", TestImage(8, 8, RGB{255, 255, 255}));
        WritePicture("Info/GlobalReferences/Buttons/Pens/eraser.bmp", TestImage(32, 32, kKeyColour));
        TestImage star(32, 32, kKeyColour);
        star.At(0, 0) = star.At(31, 31) = star.At(16, 16) = RGB{255, 255, 255};
        WritePicture("Info/GlobalReferences/Buttons/Stamps/star.bmp", star);
    }

    ObjectContent CanvasContent(const std::string& name) {
        // A canvas shows its painting, never a picture of its own.
        ObjectContent c;
        c.name = name;
        c.type = "canvasobject";
        c.states = StateLines("default", "nothing", "nothing", "nothing");
        c.picture = "nothing";
        return c;
    }

    // A canvas under the recording top, turned on (at 0, 0: there is no invention).
    std::shared_ptr<CanvasObject> MakeCanvas(const std::string& name = "paintcanvas") {
        auto obj = std::dynamic_pointer_cast<CanvasObject>(CanvasContent(name).Create(app, &top));
        EXPECT_TRUE(obj) << "the factory made no canvas";
        if (obj) obj->TurnOn();
        return obj;
    }

    // A pixel of the painting (canvas pixels).
    RGB Pixel(CanvasObject& canvas, int x, int y) {
        PaintPixels p = renderer.LockPaintPixels(*canvas.Painting());
        std::uint32_t v = p.At(x, y);
        renderer.UnlockPaintPixels(*canvas.Painting());
        return RGB{std::uint8_t(v >> 16), std::uint8_t(v >> 8), std::uint8_t(v)};
    }
    int CountPixels(CanvasObject& canvas, RGB colour) {
        int n = 0;
        for (int y = 0; y < kCanvasSize; ++y)
            for (int x = 0; x < kCanvasSize; ++x) n += Pixel(canvas, x, y) == colour;
        return n;
    }

    TempAppFolder app;
    SurfaceRenderer renderer;
    RecordingLogicLayer top;
};
