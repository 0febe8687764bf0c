/*
 * Samples this process's resident memory, open descriptor count and allocator usage; the first two
 * stay -1 when unreadable.
 */
#include "platform/ProcessFigures.h"

#include <malloc.h>

#include <filesystem>
#include <fstream>
#include <string>

ProcessFigures ReadProcessFigures() {
    ProcessFigures f;
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmRSS:", 0) == 0) {
            // stol skips the blanks after the 6-character prefix and stops at the kB unit.
            f.residentKb = std::stol(line.substr(6));
            break;
        }
    }
    std::error_code ec;
    int n = 0;
    for (std::filesystem::directory_iterator d("/proc/self/fd", ec), end; !ec && d != end; d.increment(ec)) ++n;
    // The listing's own handle is one of them.
    if (!ec) f.openFiles = n - 1;
    struct mallinfo2 heap = ::mallinfo2();
    // Heap bytes in use plus bytes in separately mapped blocks.
    f.heapInUseKb = static_cast<long>((heap.uordblks + heap.hblkhd) / 1024);
    return f;
}
