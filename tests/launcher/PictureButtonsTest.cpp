#include <gtest/gtest.h>

#include <string>

#include "launcher/PictureButtons.h"

namespace {
// The visible images as a text of 0 and 1, index 1 first.
std::string Shown(const PictureButtons& b) {
    std::string s;
    for (int i = 1; i <= b.Count(); ++i) s += b.Visible(i) ? '1' : '0';
    return s;
}
}  // namespace

TEST(PictureButtons, StartWithEveryButtonNormal) {
    EXPECT_EQ(Shown(PictureButtons(8)), "10101010");
    EXPECT_EQ(Shown(PictureButtons(14)), "10101010101010");
}

TEST(PictureButtons, FollowTheHighlightRule) {
    struct Case {
        std::vector<int> pointer;  // successive PointerOver calls
        const char* shown;
    };
    const Case cases[] = {
        {{1}, "01101010"},
        {{5}, "10100110"},
        {{7}, "10101001"},
        {{1, 2}, "01101010"},      // over the highlighted image: unchanged
        {{3, 5}, "10100110"},      // moving to another button: only that one lit
        {{3, -1}, "10101010"},     // the background: all normal
        {{4}, "10101010"},         // an even index alone changes nothing
        {{3, 9}, "10011010"},      // out of range: unchanged
        {{3, 0}, "10011010"},
    };
    for (const auto& c : cases) {
        PictureButtons b(8);
        std::string trace;
        for (int k : c.pointer) {
            b.PointerOver(k);
            trace += std::to_string(k) + " ";
        }
        EXPECT_EQ(Shown(b), c.shown) << "pointer over " << trace;
    }
}

TEST(PictureButtons, ButtonOfPairsTheImages) {
    EXPECT_EQ(PictureButtons::ButtonOf(1), 1);
    EXPECT_EQ(PictureButtons::ButtonOf(2), 1);
    EXPECT_EQ(PictureButtons::ButtonOf(13), 7);
    EXPECT_EQ(PictureButtons::ButtonOf(14), 7);
}
