/*
 * Splits each line at spaces into non-empty fields. "Star star.bmp" makes a stamp and "Brush
 * brush.bmp soft" a pen, while a blank line or a lone name is warned about and skipped. The name
 * "eraser" matches in any case.
 */
#include "canvas/PenData.h"

#include "shell/ContentFiles.h"
#include "shell/StringProcedures.h"

std::vector<PenDataRecord> ReadPenData(TextStream& in) {
    std::vector<PenDataRecord> records;
    while (!in.AtEndOfStream()) {
        std::string text = in.ReadLine();
        auto fields = SplitNonEmpty(text, " ");
        if (fields.size() < 2) {
            in.Warn(fields.empty() ? "an empty line names no pen or stamp; it is left out"
                                   : "\"" + text + "\" names no picture; it is left out");
            continue;
        }
        PenDataRecord r;
        r.name = fields[0];
        r.pictureFile = fields[1];
        r.isStamp = fields.size() < 3;
        r.isEraser = EqualsNoCase(r.name, "eraser");
        r.line = in.LineNumber();
        records.push_back(std::move(r));
    }
    return records;
}
