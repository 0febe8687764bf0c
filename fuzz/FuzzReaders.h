#pragma once
// The readers of outside input, each behind one entry point that takes a file's bytes: the
// libFuzzer driver (FuzzMain.cpp) feeds them generated files, and the test suite replays the
// inputs kept under fuzz/regressions/<reader>/ through the very same entry points.
//
// Each run starts from a fresh temporary app folder, writes the bytes where the game would find
// that kind of file (beside a small fixture when the reader needs one), and goes through the
// game's own loading path, so the one text-file reader and the path resolver are fuzzed too.
// Nothing may stop on a dialog: message boxes are headless and quiet, diagnostics are quiet.
#include <functional>
#include <string>
#include <vector>

#include "shell/Diagnostics.h"

class TempAppFolder;

struct FuzzReader {
    const char* name;         // the target's name: fuzz/regressions/<name>/, the corpus folder
    std::function<void(TempAppFolder& app, const std::string& bytes)> read;
};

const std::vector<FuzzReader>& FuzzReaders();
// Null when no reader has that name.
const FuzzReader* FindFuzzReader(const std::string& name);
// Runs one input through the named reader in a fresh, quiet app folder; returns what the reader
// reported on the diagnostic stream.
std::vector<ContentProblem> RunFuzzReader(const FuzzReader& reader, const std::string& bytes);
