#pragma once
// Where a scroll menu puts its children along its strip: the first non-tool child (the back
// arrow) at the strip's start, the shown tools in slots 85 pixels apart beginning 96 pixels after
// the start, the further non-tool children (the forward arrow) past the last slot. Tools before
// the offset and past the shown ones are hidden.
#include <vector>

struct ScrollMenuSlot {
    bool visible = false;
    int along = 0;  // position along the strip; meaningful only when visible
};

inline constexpr int kScrollSlotSpacing = 85;
inline constexpr int kScrollFirstSlot = 96;
inline constexpr int kScrollArrowSpacing = 25;

// isTool[i] tells whether child i (in child order) is of type "tool"; start is the strip's start
// along its direction.
std::vector<ScrollMenuSlot> LayOutScrollMenu(const std::vector<bool>& isTool, int start, int itemCount, int offset);

// Whether "scrollforward" may move on from offset: every child counts, arrows included, so the
// strip stops when the children left past the offset fill the shown slots no more than exactly.
bool ScrollMenuCanMoveForward(int childCount, int itemCount, int offset);
