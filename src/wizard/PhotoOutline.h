#pragma once
// The outline a parent clicks around the face in stage 2: up to 99 points in photo pixels, each
// joined to the one before by a segment (the first point to itself).
#include <cstddef>
#include <vector>

struct PhotoPoint {
    int x = 0, y = 0;
    bool operator==(const PhotoPoint&) const = default;
};

// One segment of the outline: from point k to point k - 1 (for the first point, to itself).
struct PolygonLine {
    int m_nTrueX1, m_nTrueY1;  // point k
    int m_nTrueX2, m_nTrueY2;  // point k - 1
};

class PhotoOutline {
public:
    static constexpr int kMaxPoints = 99;

    // False (nothing added) when the outline already holds 99 points.
    bool Add(PhotoPoint p);
    // Undo: with two points both go (a lone segment is no outline), otherwise the last one.
    void Undo();
    void ResetLines() { m_points.clear(); }

    int Count() const { return static_cast<int>(m_points.size()); }
    const std::vector<PhotoPoint>& Points() const { return m_points; }
    std::vector<PolygonLine> Segments() const;

private:
    std::vector<PhotoPoint> m_points;
};
