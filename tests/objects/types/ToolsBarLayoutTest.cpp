/*
 * Checks LayOutToolsBar, which takes one is-tool flag per child and a scroll offset and returns
 * one slot per child. With fewer than nine children every tool is shown 85 pixels apart from x 60,
 * and every other child is hidden. With nine or more, slots 0 and 1 sit at x 15 and 620, and only
 * six tools from the offset on are shown.
 */
#include <gtest/gtest.h>

#include "objects/types/ToolsBarLayout.h"

TEST(ToolsBarLayout, FewerThanNineChildrenShowEveryToolAndHideTheRest) {
    auto slots = LayOutToolsBar({true, false, true, true}, 3);
    ASSERT_EQ(slots.size(), 4u);
    EXPECT_TRUE(slots[0].visible);
    EXPECT_EQ(slots[0].x, 60);
    EXPECT_FALSE(slots[1].visible);
    // Slot 2 holds the second tool, so its x is 60 + 85 = 145: the hidden child in slot 1 takes no
    // place in the row.
    EXPECT_EQ(slots[2].x, 145);
    EXPECT_EQ(slots[3].x, 230);  // the scroll offset plays no part
}

TEST(ToolsBarLayout, NineOrMoreChildrenScrollSixToolsAndShowTheButtons) {
    // two scroll buttons first, then nine tools
    std::vector<bool> isTool{false, false, true, true, true, true, true, true, true, true, true};
    struct Case { int offset; int firstShownTool; };
    for (Case c : {Case{0, 0}, Case{2, 2}, Case{3, 3}}) {
        SCOPED_TRACE(c.offset);
        auto slots = LayOutToolsBar(isTool, c.offset);
        EXPECT_TRUE(slots[0].visible);
        EXPECT_EQ(slots[0].x, 15);
        EXPECT_EQ(slots[1].x, 620);
        int shown = 0;
        for (size_t i = 2; i < slots.size(); ++i) {
            int toolIndex = static_cast<int>(i) - 2;
            // A tool is shown only inside the window of six that starts at the offset; with offset
            // 2 that is tools 2 to 7.
            bool expected = toolIndex >= c.firstShownTool && toolIndex < c.firstShownTool + 6;
            EXPECT_EQ(slots[i].visible, expected) << "tool " << toolIndex;
            if (expected) {
                EXPECT_EQ(slots[i].x, 60 + 85 * (toolIndex - c.firstShownTool));
            }
            shown += slots[i].visible;
        }
        // At offset 3 the window holds tools 3 to 8, which are the last six of the nine, so 9 - 3
        // = 6 are shown.
        EXPECT_EQ(shown, std::min(6, 9 - c.firstShownTool));
    }
}
