// The libFuzzer driver: one binary, one target per reader. The target is chosen by the
// environment variable BUILDAROO_FUZZ_READER (tools/fuzz.sh sets it); the readers are listed in
// FuzzReaders.cpp.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "FuzzReaders.h"

namespace {
const FuzzReader* g_reader = nullptr;
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    const char* name = std::getenv("BUILDAROO_FUZZ_READER");
    g_reader = name ? FindFuzzReader(name) : nullptr;
    if (!g_reader) {
        std::fprintf(stderr, "Set BUILDAROO_FUZZ_READER to one of:");
        for (const auto& r : FuzzReaders()) std::fprintf(stderr, " %s", r.name);
        std::fprintf(stderr, "\n");
        std::exit(2);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    RunFuzzReader(*g_reader, std::string(reinterpret_cast<const char*>(data), size));
    return 0;
}
