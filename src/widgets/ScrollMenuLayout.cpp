#include "widgets/ScrollMenuLayout.h"

#include <cstddef>

std::vector<ScrollMenuSlot> LayOutScrollMenu(const std::vector<bool>& isTool, int start, int itemCount, int offset) {
    std::vector<ScrollMenuSlot> slots(isTool.size());
    int others = 0;  // non-tool children placed so far
    int tools = 0;   // tools walked so far
    for (std::size_t i = 0; i < isTool.size(); ++i) {
        ScrollMenuSlot& slot = slots[i];
        if (!isTool[i]) {
            slot.visible = true;
            slot.along = others == 0 ? start
                                     : start + itemCount * kScrollSlotSpacing + others * kScrollArrowSpacing +
                                           kScrollSlotSpacing;
            ++others;
            continue;
        }
        int shownIndex = tools - offset;
        ++tools;
        if (shownIndex < 0 || shownIndex >= itemCount) continue;
        slot.visible = true;
        slot.along = start + shownIndex * kScrollSlotSpacing + kScrollFirstSlot;
    }
    return slots;
}

bool ScrollMenuCanMoveForward(int childCount, int itemCount, int offset) {
    // With 10 tools, 2 arrows and 4 shown the offset stops at 8, leaving the last two tools shown.
    return childCount > offset + itemCount;
}
