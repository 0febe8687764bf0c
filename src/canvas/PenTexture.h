#pragma once
// One picture the canvas paints with (a pen, a stamp or the eraser), or one slot of the undo
// ring. The picture is a painting picture of the renderer with the key colour transparent.
#include <memory>
#include <string>

class Picture;

struct PenTexture {
    std::string m_strName;
    std::shared_ptr<Picture> m_ptrPenTextureDD;
    int m_nWidth = 0;
    int m_nHeight = 0;
    bool m_bIsStamp = false;
    bool m_bIsEraser = false;
};
