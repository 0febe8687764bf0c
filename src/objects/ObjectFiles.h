#pragma once
// Readers for the per-object content files: states, frames (with their placement lines),
// animation records and regions. Each returns plain records; the object builds itself from them.
// Problems are reported at the file and line where they stand and the reader goes on with the
// least surprising value (a missing number reads 0, a cut-off record is dropped).
#include <memory>
#include <string>
#include <vector>

#include "objects/AnimationFrame.h"
#include "objects/AnimationState.h"
#include "objects/ObjState.h"
#include "objects/Region.h"

class TextStream;

// Six-line records after a first line that may be "nothing".
std::vector<ObjState> ReadStatesFile(TextStream& in);

// Five-line records after a first line that may be "nothing".
std::vector<Region> ReadRegionFile(TextStream& in);

struct Placement {
    int screen = 0;        // encoded: >= 0 absolute, -1 stable, -n stable plus n
    int frameSetSize = 0;  // 0 unless the line gives it
    bool stablePlusZero = false;  // the forbidden horizontal "stable+0"
    bool badNumber = false;
};
// One placement line of a frames file (horizontal or vertical).
Placement ParsePlacement(const std::string& line, bool horizontal);

struct FrameRecord {
    AnimationFrame frame;
    std::string regionFile;  // line 2 when it names a region file, else empty
    int line = 0;            // line of the frame's name
    bool stablePlusZero = false;
};
// Nine-line records to the end of the file.
std::vector<FrameRecord> ReadFramesFile(TextStream& in);

// Animation records (name, interval, loop word, directive, frame sets, "statedone") from the
// current position to the end of the file. keepDirective: the directive line is kept (the
// accelerated back end reads it); otherwise dropped.
std::vector<std::shared_ptr<AnimationState>> ReadAnimationRecords(TextStream& in, bool keepDirective);

// A number line as a 16-bit integer (rounded, clamped); text that is not a number reads 0 and is
// reported.
int ReadInt16(TextStream& in);
// Frame numbers (texture positions, frame sizes, absolute placements) are 32-bit: a tall sprite
// sheet has rows far below 32767. They are rounded and kept within +-kFrameNumberLimit, far past
// any picture, so that the sums drawing and hit-testing make of them cannot overflow.
inline constexpr int kFrameNumberLimit = (1 << 29) - 1;
int RoundToFrameNumber(double value);
int ReadFrameNumber(TextStream& in);
