// Every input the fuzzer once broke a reader with (fuzz/regressions/<reader>/) is read again
// through the same entry point the fuzzer used. A reader that crashes, hangs or (in the sanitizer
// build) touches memory it must not fails here; the mends themselves are pinned by the readers'
// own tests.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "FuzzReaders.h"
#include "support/RunBinary.h"

namespace {

std::filesystem::path RegressionsFolder() { return std::filesystem::path(BUILDAROO_SOURCE_DIR) / "fuzz" / "regressions"; }

TEST(FuzzRegressions, EveryKeptInputIsReadAgainWithoutHarm) {
    std::error_code ec;
    for (const auto& folder : std::filesystem::directory_iterator(RegressionsFolder(), ec)) {
        if (!folder.is_directory()) continue;
        const std::string name = folder.path().filename().string();
        const FuzzReader* reader = FindFuzzReader(name);
        // A folder whose reader was renamed would otherwise be skipped without a word.
        ASSERT_NE(reader, nullptr) << folder.path() << " names no fuzzing reader";
        for (const auto& file : std::filesystem::directory_iterator(folder.path())) {
            if (!file.is_regular_file()) continue;
            SCOPED_TRACE(file.path().string());
            RunFuzzReader(*reader, ReadWholeFile(file.path()));
        }
    }
}

TEST(FuzzRegressions, EveryReaderReadsAnEmptyAndAPlainFile) {
    for (const auto& reader : FuzzReaders()) {
        SCOPED_TRACE(reader.name);
        RunFuzzReader(reader, "");
        RunFuzzReader(reader, "nothing\r\n1\r\n\r\nx y z\n");
    }
}

// The fixtures around the fuzzed files must themselves be sound, or the fuzzer would spend its
// time on a load that stops early: a well-formed file of each kind loads without a complaint.
TEST(FuzzRegressions, FixturesLoadWellFormedFilesWithoutComplaint) {
    struct Case {
        const char* reader;
        std::string bytes;
    };
    const Case cases[] = {
        {"object_header", "button\r\nobj\r\n3\r\n0\r\n100\r\n80\r\n<CurrentDirectory>\\data.txt\r\nnothing\r\nvisible_on\r\n"},
        {"states", "default\r\nnothing\r\nshine\r\nclick\r\n0\r\n0\r\n"},
        {"script", "begin\r\nend\r\n"},
        {"children", "<CurrentDirectory>\\child\\child.txt xpos_1 ypos_2\r\n"},
        {"formations", "60 60 170 60 *\r\n"},
        {"shooter_cell_list", "<CurrentDirectory>\\piecedata.txt\r\n<CurrentDirectory>\\piecedata.txt\r\n"
                              "<CurrentDirectory>\\piecedata.txt\r\n"},
        {"save_file", "begin\r\nend\r\n"},
        {"help_flags", "True\r\nFalse\r\n"},
        {"user_actions", "B\r\nmc\r\nmc\r\n3\r\n100\r\n200\r\nE\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reader);
        const FuzzReader* reader = FindFuzzReader(c.reader);
        ASSERT_NE(reader, nullptr);
        auto problems = RunFuzzReader(*reader, c.bytes);
        for (const auto& p : problems) ADD_FAILURE() << FormatProblem(p);
    }
}

}  // namespace
