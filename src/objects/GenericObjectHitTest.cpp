// Hit tests and the region lookup. Coordinates are in the parent's space, like xpos and ypos.
#include "objects/GenericObject.h"
#include "render/Renderer.h"
#include "shell/Runtime.h"
#include "shell/StringProcedures.h"

bool GenericObject::HasPicture() const {
    if (m_pictureDD) return true;
    // Without a display no picture is loaded; an object that names one still counts as having it.
    return !m_runtime.renderer && !m_noPicture && !m_pictureName.empty() && !EqualsNoCase(m_pictureName, "nothing");
}

bool GenericObject::PixelIsOpaque(int px, int py) {
    if (!m_pictureDD || !m_runtime.renderer) return true;
    if (px < 0 || py < 0 || px >= m_pictureDD->Width() || py >= m_pictureDD->Height()) return true;
    auto colour = m_runtime.renderer->PicturePixel(*m_pictureDD, px, py);
    return !colour || !(*colour == kKeyColour);
}

bool GenericObject::AreWeOnTheObject(int X, int Y) {
    if (!HasPicture()) return false;
    if (Y == -1) return 0 <= X - m_xpos && X - m_xpos < m_width;
    int dx = X - m_xpos, dy = Y - m_ypos;
    if (dx < 0 || dy < 0 || dx > m_width || dy > m_height) return false;
    for (const auto& f : m_currentFrames) {
        int fx = PlaceCoordinate(m_xpos, f.ScreenX), fy = PlaceCoordinate(m_ypos, f.ScreenY);
        // All four edges of a frame are outside it here.
        if (!(fx < X && X < fx + f.width && fy < Y && Y < fy + f.height)) continue;
        if (PixelIsOpaque(f.textureX + X - fx, f.textureY + Y - fy)) return true;
    }
    return false;
}

std::string GenericObject::FindRegion(int X, int Y) {
    m_currentRegion.clear();
    if (m_frameRegions.Empty()) return m_currentRegion;
    const AnimationFrame* candidate = nullptr;
    int rx = 0, ry = 0;
    for (const auto& f : m_currentFrames) {
        int fx = PlaceCoordinate(m_xpos, f.ScreenX), fy = PlaceCoordinate(m_ypos, f.ScreenY);
        if (!(fx <= X && X <= fx + f.width && fy <= Y && Y <= fy + f.height)) continue;
        if (!PixelIsOpaque(f.textureX + X - fx, f.textureY + Y - fy)) continue;
        candidate = &f;
        rx = X - fx;
        ry = Y - fy;
    }
    if (!candidate || EqualsNoCase(candidate->RegionName, "nothing")) return m_currentRegion;
    const auto* regions = m_frameRegions.Find(candidate->RegionName);
    if (!regions) return m_currentRegion;
    for (const auto& r : *regions)
        if (r.ContainsWithEdges(rx, ry)) m_currentRegion = r.Name;
    return m_currentRegion;
}
