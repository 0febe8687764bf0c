#pragma once
// Writing user-action files for end-to-end runs: seven-line records "B", the action twice, the
// ticks (100 ms) since the previous record, x, y, "E", each line ended by CR LF.
#include <sstream>
#include <string>

inline std::string ActionRecord(const std::string& action, int ticks, int x, int y) {
    std::ostringstream r;
    r << "B\r\n" << action << "\r\n" << action << "\r\n" << ticks << "\r\n" << x << "\r\n" << y << "\r\nE\r\n";
    return r.str();
}
inline std::string Click(int ticks, int x, int y) { return ActionRecord("mc", ticks, x, y); }
inline std::string Drag(int ticks, int x, int y) { return ActionRecord("md", ticks, x, y); }
// Waiting: the pointer rests in the bottom-right corner, where nothing takes it.
inline std::string Wait(int ticks) { return ActionRecord("mm", ticks, 790, 590); }
