#include "puzzle/PuzzleFile.h"

#include "puzzle/PieceKinds.h"
#include "puzzle/PuzzleGeometry.h"
#include "shell/ContentFiles.h"
#include "shell/Diagnostics.h"
#include "shell/StringProcedures.h"

namespace {

// Reads one piece block after its first line. False when the file ended inside it (the stream
// has reported that at the missing line).
class BlockReader {
public:
    // The reader keeps a reference, so the stream must outlive it.
    explicit BlockReader(TextStream& in) : m_in(in) {}

    bool CutShort() const { return m_cutShort; }

    // A line is still read at the end of the stream, so the stream reports the missing line. Once
    // set, the cut-short flag never clears.
    std::string Text() {
        if (m_in.AtEndOfStream()) m_cutShort = true;
        return m_in.ReadLine();
    }
    int Number() {
        double v = Decimal();
        return RoundToInt16(v);
    }
    // At the end of the stream a line is read only so that its absence gets reported, and the
    // value is 0.
    double Decimal() {
        if (m_in.AtEndOfStream()) {
            m_cutShort = true;
            m_in.ReadLine();
            return 0;
        }
        auto v = m_in.ReadNumber();  // text that is not a number is reported there
        return v ? *v : 0;
    }
    bool Boolean() {
        std::string t = Text();
        if (EqualsNoCase(t, "True")) return true;
        // No warning is given once the block is cut short, since the missing line has already been
        // reported.
        if (!EqualsNoCase(t, "False") && !m_cutShort) m_in.Warn("expected True or False, found \"" + t + "\"");
        return false;
    }

private:
    TextStream& m_in;
    bool m_cutShort = false;
};

}  // namespace

PuzzleFileRecord ReadPuzzleFile(TextStream& in, Diagnostics& diag) {
    PuzzleFileRecord file;
    file.fileName = in.FileName();
    in.ReadLine();
    in.ReadLine();
    file.activeRows = in.ReadLine();
    file.activeColumns = in.ReadLine();
    in.ReadLine();
    in.ReadLine();

    bool ended = false;
    while (!in.AtEndOfStream()) {
        // The next line's number, which is the block's first line.
        int blockLine = in.LineNumber() + 1;
        in.ReadLine();
        // When the block has only its first line, this read past the end reports the block. The
        // loop then breaks with ended still false, so the end warning follows as well.
        if (in.AtEndOfStream()) {
            in.ReadLine();  // reports the block cut short
            break;
        }
        if (EqualsNoCase(in.ReadLine(), "endobjectdefinitions")) {
            ended = true;
            break;
        }
        BlockReader r(in);
        PuzzlePieceBlock block;
        block.line = blockLine;
        PuzzlePieceMemento& p = block.record;
        p.m_strType = r.Text();
        int kindLine = in.LineNumber();
        p.m_nVelocityX = r.Number();
        p.m_nVelocityY = r.Number();
        p.m_nAccelerationX = r.Number();
        p.m_nAccelerationY = r.Number();
        p.m_nMass = r.Number();
        p.m_bMovable = r.Boolean();
        // File positions are relative to the board and are moved by its origin, so 48 becomes 123.
        // The board later places pieces by their grid place instead.
        p.m_nXPos = RoundToInt16(r.Decimal() + puzzle::kBoardX);
        p.m_nYPos = RoundToInt16(r.Decimal() + puzzle::kBoardY);
        p.m_nGridPosX = r.Number();
        // The line just read, the grid column, is where an off-grid warning points.
        int columnLine = in.LineNumber();
        p.m_nGridPosY = r.Number();
        p.m_nTemperature = r.Number();
        p.m_strState = r.Text();
        p.m_bVisible = r.Boolean();
        p.m_strSubType = r.Text();
        // The two lines after the subtype, and later the one after the tag, are read and not kept.
        r.Text();
        r.Text();
        p.m_nAngle = 0;
        p.m_strTag = r.Text();
        r.Text();
        bool layersEnded = false;
        while (!r.CutShort() && !in.AtEndOfStream()) {
            std::string layer = in.ReadLine();
            if (EqualsNoCase(layer, "endlayers")) {
                layersEnded = true;
                break;
            }
            // The file's list is keyed by name: a repeated name stands once, where it first came.
            bool repeated = false;
            // A linear search that ignores case: "Blue", "red", "blue" keeps [Blue, red] and warns
            // at the third line.
            for (const auto& l : p.m_ptrLayers) repeated = repeated || EqualsNoCase(l.m_strName, layer);
            if (repeated) {
                in.Warn("the layer \"" + layer + "\" is listed twice; it is kept once");
                continue;
            }
            variable entry;
            entry.m_strName = layer;
            entry.m_pValue = layer;
            p.m_ptrLayers.push_back(std::move(entry));
        }
        // When the stream ran out among the layers, one more read reports the missing "endlayers"
        // and marks the block cut short.
        if (!layersEnded && !r.CutShort()) r.Text();  // reports the missing "endlayers"
        // A cut-short block is dropped and the read stops. Ended stays false, so the file-end
        // warning is also given.
        if (r.CutShort()) break;
        r.Text();  // the block's last line
        if (r.CutShort()) break;

        // Checks run only after the whole block is read, so a dropped block still leaves the
        // stream at the start of the next one.
        if (!puzzle::IsKnownKind(p.m_strType)) {
            diag.Warn(file.fileName, kindLine, "unknown piece kind \"" + p.m_strType + "\"; the piece is left out");
            continue;
        }
        // Columns 0..11 and rows 0..7 are accepted.
        if (p.m_nGridPosX < 0 || p.m_nGridPosX >= puzzle::kColumns || p.m_nGridPosY < 0 ||
            p.m_nGridPosY >= puzzle::kRows) {
            diag.Warn(file.fileName, columnLine,
                      "the grid place (" + std::to_string(p.m_nGridPosX) + ", " + std::to_string(p.m_nGridPosY) +
                          ") is outside the 12 x 8 grid; the piece is left out");
            continue;
        }
        file.pieces.push_back(std::move(block));
    }
    if (!ended)
        diag.Warn(file.fileName, int(in.Lines().size()) + 1, "the puzzle file ends without \"endobjectdefinitions\"; the pieces read so far are kept");
    return file;
}
