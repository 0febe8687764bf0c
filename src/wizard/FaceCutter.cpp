#include "wizard/FaceCutter.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr std::uint32_t kNudgedKey = 0xC8C8C9;  // the key colour one step bluer

// Rounds to the nearest whole number, halves to even (the default rounding mode).
double Round(double v) { return std::nearbyint(v); }
// The rounding floor of the interpolation: an odd whole number comes out one less.
int Floor(double v) { return static_cast<int>(Round(v - 0.5)); }

int Channel(std::uint32_t c, int shift) { return static_cast<int>((c >> shift) & 0xFF); }

}  // namespace

namespace {

struct Edge {
    PhotoPoint a, b;
};

// The edges that cross the horizontal line through the centres of row y: only they can count.
std::vector<Edge> EdgesAcrossRow(const std::vector<PhotoPoint>& polygon, int y) {
    std::vector<Edge> edges;
    const double py = y + 0.5;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const PhotoPoint& a = polygon[i];
        const PhotoPoint& b = polygon[(i + 1) % polygon.size()];
        if ((a.y <= py) != (b.y <= py)) edges.push_back({a, b});
    }
    return edges;
}

// The winding number of the centre of (x, y) from the edges that cross its row. The sums are
// exact (whole and half numbers), so a centre on an edge always counts the same way.
int Winding(const std::vector<Edge>& edges, int x, int y) {
    const double px = x + 0.5, py = y + 0.5;
    int winding = 0;
    for (const Edge& e : edges) {
        // Which side of the edge a -> b the point lies on (positive: left).
        double side = double(e.b.x - e.a.x) * (py - e.a.y) - (px - e.a.x) * double(e.b.y - e.a.y);
        if (e.a.y <= py) {
            if (side > 0) ++winding;  // an upward crossing with the point on its left
        } else if (side < 0) {
            --winding;  // a downward crossing with the point on its right
        }
    }
    return winding;
}

}  // namespace

bool InsideByWinding(const std::vector<PhotoPoint>& polygon, int x, int y) {
    if (polygon.size() < 3) return false;
    return Winding(EdgesAcrossRow(polygon, y), x, y) != 0;
}

PixelImage CutOutline(const PixelImage& photo, const std::vector<PhotoPoint>& points) {
    int minX = photo.width, minY = photo.height, maxX = 0, maxY = 0;
    for (const auto& p : points) {
        minX = std::min(minX, p.x);
        minY = std::min(minY, p.y);
        maxX = std::max(maxX, p.x);
        maxY = std::max(maxY, p.y);
    }
    int w = maxX - minX, h = maxY - minY;
    if (w <= 0 || h <= 0) return PixelImage();
    PixelImage cut(w, h, kKeyColourRGB);
    std::vector<PhotoPoint> moved;
    for (const auto& p : points) moved.push_back({p.x - minX, p.y - minY});
    if (moved.size() < 3) return cut;
    for (int y = 0; y < h; ++y) {
        const std::vector<Edge> edges = EdgesAcrossRow(moved, y);
        for (int x = 0; x < w; ++x) {
            int sx = minX + x, sy = minY + y;
            if (sx < 0 || sy < 0 || sx >= photo.width || sy >= photo.height) continue;
            if (Winding(edges, x, y) == 0) continue;
            std::uint32_t c = photo.At(sx, sy) & 0xFFFFFF;
            cut.Set(x, y, c == kKeyColourRGB ? kNudgedKey : c);
        }
    }
    return cut;
}

PixelImage ResizePicture(const PixelImage& from, int width, int height) {
    PixelImage to(width, height, 0);
    if (from.width <= 0 || from.height <= 0) return PixelImage(width, height, kKeyColourRGB);
    auto read = [&](int x, int y) -> std::uint32_t {
        if (x < 0 || y < 0 || x >= from.width || y >= from.height) return 0;  // unreadable: black
        return from.At(x, y);
    };
    for (int i = 0; i < width; ++i)
        for (int j = 0; j < height; ++j) {
            double sx = static_cast<double>(from.width) / width * i;
            double sy = static_cast<double>(from.height) / height * j;
            int x0 = Floor(sx), y0 = Floor(sy);
            int x1 = x0 + 1 < from.width ? x0 + 1 : x0;
            int y1 = y0 + 1 < from.height ? y0 + 1 : y0;
            std::uint32_t c00 = read(x0, y0), c10 = read(x1, y0), c01 = read(x0, y1), c11 = read(x1, y1);
            double fx = sx - x0, fy = sy - y0;
            std::uint32_t colour = 0;
            for (int shift = 0; shift <= 16; shift += 8) {
                int top = static_cast<int>(Round((1 - fx) * Channel(c00, shift) + fx * Channel(c10, shift))) & 255;
                int bottom = static_cast<int>(Round((1 - fx) * Channel(c01, shift) + fx * Channel(c11, shift))) & 255;
                int value = static_cast<int>(Round((1 - fy) * top + fy * bottom)) & 255;
                colour |= static_cast<std::uint32_t>(value) << shift;
            }
            to.Set(i, j, colour);
        }
    return to;
}

PixelImage MakeFace(const PixelImage& photo, const std::vector<PhotoPoint>& points) {
    return ResizePicture(CutOutline(photo, points), kFaceSize, kFaceSize);
}
