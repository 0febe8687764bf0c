#include "FuzzReaders.h"

#include "readers/ReaderTable.h"
#include "support/TempAppFolder.h"

const std::vector<FuzzReader>& FuzzReaders() {
    static const std::vector<FuzzReader> table = [] {
        std::vector<FuzzReader> t;
        AddObjectReaders(t);
        AddArcadeReaders(t);
        AddCanvasReaders(t);
        AddWidgetReaders(t);
        AddShellReaders(t);
        AddFlowReaders(t);
        AddMediaReaders(t);
        AddPuzzleReaders(t);
        return t;
    }();
    return table;
}

const FuzzReader* FindFuzzReader(const std::string& name) {
    for (const auto& r : FuzzReaders())
        if (name == r.name) return &r;
    return nullptr;
}

std::vector<ContentProblem> RunFuzzReader(const FuzzReader& reader, const std::string& bytes) {
    // A fresh folder each time: no input sees what an earlier one left behind, so every finding
    // replays on its own.
    TempAppFolder app;
    app.boxes.SetQuiet(true);
    reader.read(app, bytes);
    return app.diag.Problems();
}
