// Every input the fuzzer once broke a reader with (fuzz/regressions/<reader>/) is read again
// through the same entry point the fuzzer used. A reader that crashes, hangs or (in the sanitizer
// build) touches memory it must not fails here; the mends themselves are pinned by the readers'
// own tests.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "FuzzReaders.h"

namespace {

std::filesystem::path RegressionsFolder() { return std::filesystem::path(BUILDAROO_SOURCE_DIR) / "fuzz" / "regressions"; }

std::string ReadAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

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
            RunFuzzReader(*reader, ReadAll(file.path()));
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

}  // namespace
