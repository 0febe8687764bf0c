#pragma once
// What this process holds of the system, read from /proc/self: for long play runs, whose
// resident memory and open file handles must stay flat.
struct ProcessFigures {
    long residentKb = -1;  // VmRSS; -1 when it cannot be read
    int openFiles = -1;    // entries of /proc/self/fd; -1 when it cannot be read
    // Bytes the program holds from the allocator: unlike the resident memory, this falls again
    // when memory is freed, so a leak shows here while an allocator's high-water mark does not.
    long heapInUseKb = -1;
};

ProcessFigures ReadProcessFigures();
