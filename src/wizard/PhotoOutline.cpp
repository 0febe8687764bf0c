/*
 * Holds the clicked points in click order. Add caps them at 99, Undo drops the last point or both
 * of two, and Segments rebuilds one line per point on every call.
 */
#include "wizard/PhotoOutline.h"

bool PhotoOutline::Add(PhotoPoint p) {
    if (Count() >= kMaxPoints) return false;
    m_points.push_back(p);
    return true;
}

void PhotoOutline::Undo() {
    if (Count() == 2) m_points.clear();
    else if (!m_points.empty()) m_points.pop_back();
}

std::vector<PolygonLine> PhotoOutline::Segments() const {
    std::vector<PolygonLine> lines;
    for (size_t k = 0; k < m_points.size(); ++k) {
        const PhotoPoint& a = m_points[k];
        const PhotoPoint& b = m_points[k == 0 ? 0 : k - 1];
        lines.push_back({a.x, a.y, b.x, b.y});
    }
    return lines;
}
