#pragma once
// What every canvas shares: the pen table (the pens of PenData.txt, then the stamps of
// StampData.txt, in file order) and the undo ring's five painting-sized pictures. The ring is
// made at start-up once the renderer has started, the table when the first canvas loads.
//
// The ring's pictures are shared, while each canvas keeps its own ring position and count. Each
// slot remembers which canvas saved into it last, so that a canvas never restores a state that
// another canvas has written over its own.
#include <array>
#include <string>
#include <vector>

#include "canvas/PenTexture.h"

struct Runtime;

inline constexpr int kCanvasSize = 512;

struct UndoSlot {
    PenTexture texture;
    const void* owner = nullptr;  // the canvas that saved into the slot last
};

struct CanvasTables {
    std::vector<PenTexture> pens;        // entry n of the table is pens[n - 1]
    bool pensRead = false;
    std::array<UndoSlot, 5> undoRing;    // slot n is undoRing[n - 1]
};

inline constexpr const char* kPenDataFile = "\\Info\\GlobalReferences\\Buttons\\Pens\\PenData.txt";
inline constexpr const char* kStampDataFile = "\\Info\\GlobalReferences\\Buttons\\Stamps\\StampData.txt";
inline constexpr const char* kPaintingFolder = "\\Info\\GlobalReferences\\Canvas\\";

// Makes runtime.canvasTables with the five undo pictures unless they exist (start-up). Without a
// renderer the ring stays empty.
CanvasTables& PrepareCanvasTables(Runtime& runtime);

// The same, and the pen table read once, when the first canvas loads: a game without a canvas
// needs no lists. A line that names a missing or unreadable picture is reported with the list's
// file and line and left out.
CanvasTables& PrepareCanvasPens(Runtime& runtime);
