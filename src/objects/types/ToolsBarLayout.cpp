/*
 * Computes a visibility and an x position for each tools bar child from its kind and the scroll
 * offset, without touching the objects.
 */
#include "objects/types/ToolsBarLayout.h"

std::vector<ToolsBarSlot> LayOutToolsBar(const std::vector<bool>& isTool, int scrollOffset) {
    std::vector<ToolsBarSlot> slots(isTool.size());
    // With under nine children the tools sit at 60, 145, 230 and so on, and the scroll buttons are
    // hidden.
    if (isTool.size() < 9) {
        int k = 0;
        for (size_t i = 0; i < isTool.size(); ++i) {
            if (isTool[i]) slots[i] = {true, true, 60 + 85 * k++};
            else slots[i] = {false, false, 0};
        }
        return slots;
    }
    int j = 0;     // scroll buttons seen so far
    int tool = 0;  // tools seen so far
    for (size_t i = 0; i < isTool.size(); ++i) {
        if (!isTool[i]) {
            // The first button sits at x 15, left of the tools; the next ones sit at 620, 670 and
            // so on.
            slots[i] = {true, true, j == 0 ? 15 : 570 + 50 * j};
            ++j;
            continue;
        }
        int k = tool++ - scrollOffset;
        // At offset 2, tools 2 to 7 take the six places.
        if (k >= 0 && k < 6) slots[i] = {true, true, 60 + 85 * k};
        else slots[i] = {false, false, 0};
    }
    return slots;
}
