/*
 * Reads an object's states, regions, frames and animation records from a TextStream as
 * fixed-layout line records, rounding numbers into the ranges the object code expects. Each reader
 * loops to the end of the stream; in the states, frames and animation readers a record cut off by
 * the end of the file is dropped, NextLine having the stream report it. ParsePlacement turns each
 * placement line into one signed screen value and an optional frame-set size, which ReadFramesFile
 * copies into the frame. Bad numbers read as 0 and are reported through the stream's Warn, so
 * reading goes on.
 */
#include "objects/ObjectFiles.h"

#include <algorithm>
#include <cmath>

#include "shell/ContentFiles.h"
#include "shell/StringProcedures.h"

namespace {

// The next line, or nullopt (reported once by the stream) when the file has ended.
bool NextLine(TextStream& in, std::string& line) {
    if (in.AtEndOfStream()) {
        // line is left as it was; the caller stops at the false result.
        in.ReadLine();  // reports the cut-off record
        return false;
    }
    line = in.ReadLine();
    return true;
}

std::string Trim(const std::string& text) {
    // Only spaces and tabs are trimmed; an all-blank line becomes empty.
    size_t b = text.find_first_not_of(" \t");
    if (b == std::string::npos) return std::string();
    size_t e = text.find_last_not_of(" \t");
    return text.substr(b, e - b + 1);
}

// A 16-bit number inside a placement line; bad text reads 0.
int PlacementNumber(const std::string& text, bool& bad) {
    // Bad text sets the caller's flag, so one flag covers both parts of a placement line.
    auto v = ParseNumber(text);
    if (!v) {
        bad = true;
        return 0;
    }
    return RoundToInt16(*v);
}

}  // namespace

int RoundToFrameNumber(double value) {
    // With the default rounding mode 2.5 gives 2 and 3.5 gives 4; 1e12 is then clamped to
    // 536870911.
    double r = std::nearbyint(value);  // halves to even, as every number of the content
    return static_cast<int>(std::clamp(r, -double(kFrameNumberLimit), double(kFrameNumberLimit)));
}

int ReadFrameNumber(TextStream& in) {
    auto v = in.ReadNumber();
    return v ? RoundToFrameNumber(*v) : 0;
}

int ReadInt16(TextStream& in) {
    auto v = in.ReadNumber();
    return v ? RoundToInt16(*v) : 0;
}

std::vector<ObjState> ReadStatesFile(TextStream& in) {
    std::vector<ObjState> states;
    if (in.AtEndOfStream()) return states;
    std::string name = in.ReadLine();
    // A first line of "nothing" means no states; otherwise it names the first state.
    if (EqualsNoCase(name, "nothing")) return states;
    while (!in.AtEndOfStream()) {
        int line = in.LineNumber();
        std::string sound, animation, script;
        // Each record is name, sound, animation, script and two unread lines; the next name is
        // read only if the stream goes on.
        if (!NextLine(in, sound) || !NextLine(in, animation) || !NextLine(in, script)) break;
        ObjState state(name, sound, animation, script);
        state.sourceLine = line;
        states.push_back(std::move(state));
        in.ReadLine();  // two lines nothing reads
        in.ReadLine();
        if (in.AtEndOfStream()) break;
        name = in.ReadLine();
    }
    return states;
}

std::vector<Region> ReadRegionFile(TextStream& in) {
    std::vector<Region> regions;
    if (in.AtEndOfStream()) return regions;
    std::string name = in.ReadLine();
    if (EqualsNoCase(name, "nothing")) return regions;
    while (!in.AtEndOfStream()) {
        Region r;
        r.Name = name;
        // Each region is a name and four 16-bit corner numbers.
        r.X1 = ReadInt16(in);
        r.Y1 = ReadInt16(in);
        r.X2 = ReadInt16(in);
        r.Y2 = ReadInt16(in);
        regions.push_back(r);
        if (in.AtEndOfStream()) break;
        name = in.ReadLine();
    }
    return regions;
}

Placement ParsePlacement(const std::string& line, bool horizontal) {
    Placement p;
    auto splitForm = [&](const char* separator) {
        std::string text = SF_remove(line, " ");
        auto parts = SplitNonEmpty(text, separator);
        std::string first = parts.size() > 0 ? parts[0] : std::string();
        std::string second = parts.size() > 1 ? parts[1] : std::string();
        return std::make_pair(first, second);
    };
    // Spaces are dropped before splitting: "120/64" gives screen 120 and size 64, "stable\40"
    // gives -1 and 40, and a backslash wins when both separators appear.
    if (line.find('\\') != std::string::npos || line.find('/') != std::string::npos) {
        auto [pos, size] = splitForm(line.find('\\') != std::string::npos ? "\\" : "/");
        p.screen = ContainsNoCase(pos, "stable") ? -1 : PlacementNumber(pos, p.badNumber);
        p.frameSetSize = PlacementNumber(size, p.badNumber);
        return p;
    }
    // "30+5" gives the absolute 35 and "stable+10" gives -10.
    if (line.find('+') != std::string::npos) {
        auto [a, b] = splitForm("+");
        int nb = PlacementNumber(b, p.badNumber);
        if (!ContainsNoCase(a, "stable")) {
            p.screen = PlacementNumber(a, p.badNumber) + nb;
        } else if (nb == 0) {
            // Horizontally this is forbidden; vertically it is the absolute position 0.
            p.screen = horizontal ? -1 : 0;
            p.stablePlusZero = horizontal;
        } else {
            p.screen = -nb;
        }
        return p;
    }
    if (ContainsNoCase(line, "stable")) {
        p.screen = -1;
        return p;
    }
    auto v = ParseNumber(line);
    if (!v) p.badNumber = true;
    p.screen = v ? RoundToFrameNumber(*v) : 0;  // the plain number form is 32-bit
    return p;
}

std::vector<FrameRecord> ReadFramesFile(TextStream& in) {
    std::vector<FrameRecord> frames;
    while (!in.AtEndOfStream()) {
        FrameRecord rec;
        rec.frame.Name = Trim(in.ReadLine());
        rec.line = in.LineNumber();
        std::string regionLine, horizontal, vertical;
        if (!NextLine(in, regionLine) || !NextLine(in, horizontal) || !NextLine(in, vertical)) break;
        // "virtual" marks a virtual frame, "nothing" means no region, and anything else names a
        // region file whose region takes the frame's name.
        if (EqualsNoCase(regionLine, "virtual")) {
            rec.frame.IsVirt = true;
        } else if (!EqualsNoCase(regionLine, "nothing")) {
            rec.frame.RegionName = rec.frame.Name;
            rec.regionFile = regionLine;
        }
        Placement px = ParsePlacement(horizontal, true);
        if (px.badNumber) in.Warn("expected a placement, found \"" + horizontal + "\"");
        Placement py = ParsePlacement(vertical, false);
        if (py.badNumber) in.Warn("expected a placement, found \"" + vertical + "\"");
        rec.frame.ScreenX = px.screen;
        rec.frame.FrameSetWidth = px.frameSetSize;
        rec.frame.ScreenY = py.screen;
        rec.frame.FrameSetHeight = py.frameSetSize;
        rec.stablePlusZero = px.stablePlusZero;
        // Texture position and size follow as 32-bit frame numbers.
        rec.frame.textureX = ReadFrameNumber(in);
        rec.frame.textureY = ReadFrameNumber(in);
        rec.frame.width = ReadFrameNumber(in);
        rec.frame.height = ReadFrameNumber(in);
        in.ReadLine();  // nothing reads line 9
        frames.push_back(std::move(rec));
    }
    return frames;
}

std::vector<std::shared_ptr<AnimationState>> ReadAnimationRecords(TextStream& in, bool keepDirective) {
    std::vector<std::shared_ptr<AnimationState>> animations;
    while (!in.AtEndOfStream()) {
        auto a = std::make_shared<AnimationState>();
        a->SetName(in.ReadLine());
        a->sourceFile = in.FileName();
        a->sourceLine = in.LineNumber();
        // The interval is read as a 16-bit number.
        a->SetInterval(ReadInt16(in));
        std::string loopWord, directive;
        if (!NextLine(in, loopWord) || !NextLine(in, directive)) break;
        a->SetLoopState(loopWord);
        if (keepDirective) a->m_strDirective = directive;
        bool ended = false;
        // Frame-set lines run to a trimmed "statedone"; without one the animation is still kept,
        // taking every line to the end of the file.
        while (!in.AtEndOfStream()) {
            std::string line = in.ReadLine();
            if (EqualsNoCase(Trim(line), "statedone")) {
                ended = true;
                break;
            }
            // Lines AddFrameSet refuses are left out with a warning.
            if (!a->AddFrameSet(SplitNonEmpty(line, " "))) in.Warn("an empty frame set is left out");
        }
        if (!ended) in.Warn("the animation \"" + a->Name() + "\" has no \"statedone\" line");
        animations.push_back(std::move(a));
    }
    return animations;
}
