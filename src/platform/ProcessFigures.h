#pragma once
// What this process holds of the system, read from /proc/self: for long play runs, whose
// resident memory and open file handles must stay flat.
struct ProcessFigures {
    long residentKb = -1;  // VmRSS; -1 when it cannot be read
    int openFiles = -1;    // entries of /proc/self/fd; -1 when it cannot be read
};

ProcessFigures ReadProcessFigures();
