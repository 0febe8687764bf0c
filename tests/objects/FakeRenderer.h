#pragma once
// A renderer for object tests: pictures of a chosen size whose pixels the test paints, and a
// record of every drawing call.
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "render/Renderer.h"
#include "shell/StringProcedures.h"

class FakePicture : public Picture {
public:
    FakePicture(int w, int h, RGB fill = RGB{10, 20, 30}) : m_w(w), m_h(h), pixels(static_cast<size_t>(w * h), fill) {}
    int Width() const override { return m_w; }
    int Height() const override { return m_h; }
    RGB& At(int x, int y) { return pixels[static_cast<size_t>(y * m_w + x)]; }

private:
    int m_w, m_h;

public:
    std::vector<RGB> pixels;
};

class FakeRenderer : public Renderer {
public:
    struct Draw {
        Picture* picture;
        Rect source;
        Rect destination;  // w and h are the source size for unscaled copies
        bool stretched;
    };

    // The picture handed out for a file name (the last path component, without regard to case);
    // names without a picture fail to load.
    std::shared_ptr<FakePicture> Add(const std::string& fileName, int w, int h) {
        auto p = std::make_shared<FakePicture>(w, h);
        pictures[ToLower(fileName)] = p;
        return p;
    }
    // PicturePixel answers nullopt (every pixel opaque) unless pixelExact is set.
    bool pixelExact = true;

    bool OpenDisplay(Window*, bool, int) override { return true; }
    std::shared_ptr<Picture> LoadPicture(const std::string& realPath, std::string* error) override {
        loads.push_back(realPath);
        auto it = pictures.find(ToLower(std::filesystem::path(realPath).filename().string()));
        if (it == pictures.end()) {
            if (error) *error = "not a bitmap";
            return nullptr;
        }
        return it->second;
    }
    bool RestorePicture(Picture&, const std::string& realPath) override {
        restores.push_back(realPath);
        return true;
    }
    void BeginFrame() override {}
    void DrawPictureRect(Picture& picture, Rect source, int x, int y) override {
        draws.push_back(Draw{&picture, source, Rect{x, y, source.w, source.h}, false});
    }
    void DrawPictureStretched(Picture& picture, Rect source, Rect destination) override {
        draws.push_back(Draw{&picture, source, destination, true});
    }
    void PresentFrame() override {}
    void FillPicture(Picture& picture, int width, int height, std::uint32_t colour) override {
        fills.push_back({&picture, width, height, colour});
    }
    void TintPicture(Picture& picture, int width, int height, RGB colour) override {
        tints.push_back({&picture, width, height, colour});
    }
    std::optional<RGB> PicturePixel(Picture& picture, int x, int y) override {
        if (!pixelExact) return std::nullopt;
        return static_cast<FakePicture&>(picture).At(x, y);
    }
    RGB BackPixel(int, int) const override { return RGB{}; }
    bool SaveScreenshot(const std::string&) const override { return true; }

    struct Fill {
        Picture* picture;
        int width, height;
        std::uint32_t colour;
    };
    struct Tint {
        Picture* picture;
        int width, height;
        RGB colour;
    };
    std::map<std::string, std::shared_ptr<FakePicture>> pictures;
    std::vector<std::string> loads, restores;
    std::vector<Draw> draws;
    std::vector<Fill> fills;
    std::vector<Tint> tints;
};
