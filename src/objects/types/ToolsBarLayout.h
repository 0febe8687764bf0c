#pragma once
// Where the tools bar puts its children: tools in a row at y = 500, six at a time with the scroll
// buttons shown once there are nine children or more.
#include <string>
#include <vector>

struct ToolsBarSlot {
    bool visible = false;
    bool placed = false;  // false: the position is left alone
    int x = 0;
};

// isTool[i] tells whether child i (in child order) is of type "tool".
std::vector<ToolsBarSlot> LayOutToolsBar(const std::vector<bool>& isTool, int scrollOffset);

inline constexpr int kToolsBarRowY = 500;
