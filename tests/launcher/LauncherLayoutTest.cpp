/*
 * Checks the launcher's static window layouts and their hit testing. Picture buttons come in
 * pairs: an odd normal image and the next even highlighted image, drawn one pixel lower and to the
 * right. HitTest maps a point to a button, link, option, background or nothing, and sees only the
 * image of each pair that PictureButtons currently shows.
 */
#include <gtest/gtest.h>

#include "launcher/LauncherLayout.h"
#include "launcher/PictureButtons.h"

namespace {
// The four windows drawn with picture buttons and title buttons.
const LauncherWindow kDialogs[] = {LauncherWindow::Launcher, LauncherWindow::AgeGroup, LauncherWindow::SafeMode,
                                   LauncherWindow::Options};
}

TEST(LauncherLayout, TitleButtonsSitNinePixelsDownFromTheRightEdge) {
    for (auto w : kDialogs) {
        const WindowLayout& l = LayoutOf(w);
        SCOPED_TRACE(l.caption);
        // minimise, beep, close: launcher images 7, 9, 11; dialog images 3, 5, 7
        int first = w == LauncherWindow::Launcher ? 7 : 3;
        // The three title buttons sit 32 pixels apart, the last one 41 pixels from the right edge.
        const int lefts[] = {l.width - 105, l.width - 73, l.width - 41};
        const char* names[] = {"minimize", "beep", "close"};
        for (int i = 0; i < 3; ++i) {
            // The normal image is index first + 2i, and its highlighted partner is the next index,
            // whose file adds "_on".
            Rect r = ButtonRect(l, first + 2 * i);
            EXPECT_EQ(r.x, lefts[i]);
            EXPECT_EQ(r.y, 9);
            EXPECT_EQ(ButtonImagePath(l, first + 2 * i), std::string("\\Info\\launcher\\") + names[i] + ".bmp");
            EXPECT_EQ(ButtonImagePath(l, first + 2 * i + 1), std::string("\\Info\\launcher\\") + names[i] + "_on.bmp");
        }
    }
}

TEST(LauncherLayout, EveryImageHasAPlaceInsideTheFrameAndTheHighlightSitsOnePixelOff) {
    for (auto w : kDialogs) {
        const WindowLayout& l = LayoutOf(w);
        SCOPED_TRACE(l.caption);
        // The launcher has seven buttons (14 images); each dialog has four (8 images).
        EXPECT_EQ(l.buttonCount, w == LauncherWindow::Launcher ? 14 : 8);
        for (int index = 1; index <= l.buttonCount; index += 2) {
            Rect normal = ButtonRect(l, index), lit = ButtonRect(l, index + 1);
            EXPECT_GT(normal.w, 0) << index;
            EXPECT_GE(normal.x, 4);
            EXPECT_GE(normal.y, 4);
            // The highlighted image is the one tested against the right and bottom edges, because
            // its one-pixel shift makes it reach further.
            EXPECT_LE(lit.x + lit.w, l.width - 4) << index;  // clear of the bevelled frame
            EXPECT_LE(lit.y + lit.h, l.height - 4) << index;
            EXPECT_EQ(lit.x, normal.x + 1);
            EXPECT_EQ(lit.y, normal.y + 1);
            EXPECT_EQ(lit.w, normal.w);
        }
    }
}

TEST(LauncherLayout, HitTestSeesOnlyTheVisibleImageOfAButton) {
    const WindowLayout& l = LayoutOf(LauncherWindow::Launcher);
    // All normal images start visible; PointerOver(1) swaps in image 2.
    PictureButtons shown(14);
    Rect play = ButtonRect(l, 1);
    Hit hit = HitTest(l, shown, play.x, play.y);
    EXPECT_EQ(hit.kind, Hit::Kind::Button);
    EXPECT_EQ(hit.button, 1);
    shown.PointerOver(1);
    // The top-left pixel belongs to the hidden normal image only: it is background now.
    EXPECT_EQ(HitTest(l, shown, play.x, play.y).kind, Hit::Kind::Background);
    // This point lies inside image 2, which starts one pixel right and down from image 1.
    hit = HitTest(l, shown, play.x + 10, play.y + 10);
    EXPECT_EQ(hit.kind, Hit::Kind::Button);
    EXPECT_EQ(hit.button, 2);
}

TEST(LauncherLayout, HitTestFindsLinksOptionsAndBackground) {
    const WindowLayout& options = LayoutOf(LauncherWindow::Options);
    PictureButtons shown(8);
    for (const auto& label : options.labels) {
        Hit hit = HitTest(options, shown, label.rect.x + 2, label.rect.y + 2);
        // A label without a link hits as Nothing, not as a link.
        EXPECT_EQ(hit.kind, label.link == LinkLabel::None ? Hit::Kind::Nothing : Hit::Kind::Link) << label.text;
        EXPECT_EQ(hit.link, label.link);
    }
    for (const auto& option : options.options) {
        Hit hit = HitTest(options, shown, option.rect.x + 1, option.rect.y + 1);
        EXPECT_EQ(hit.kind, Hit::Kind::Option) << option.caption;
        EXPECT_EQ(hit.option, option.id);
    }
    const FrameSpec& frame = options.frames[0];
    // A point just inside a frame's bottom-left corner hits Nothing, so frames are not background.
    EXPECT_EQ(HitTest(options, shown, frame.rect.x + 2, frame.rect.y + frame.rect.h - 3).kind, Hit::Kind::Nothing);
    EXPECT_EQ(HitTest(options, shown, 5, options.height - 6).kind, Hit::Kind::Background);
    EXPECT_EQ(HitTest(options, shown, -1, 10).kind, Hit::Kind::Nothing);
    // x = −1 and x = width both fall outside, so width is exclusive.
    EXPECT_EQ(HitTest(options, shown, options.width, 10).kind, Hit::Kind::Nothing);
}

TEST(LauncherLayout, ControlsOfAWindowDoNotOverlap) {
    for (auto w : kDialogs) {
        const WindowLayout& l = LayoutOf(w);
        SCOPED_TRACE(l.caption);
        std::vector<Rect> rects;
        for (int index = 1; index <= l.buttonCount; index += 2) {
            Rect r = ButtonRect(l, index);
            // Widened by one pixel to take in the highlighted image.
            rects.push_back({r.x, r.y, r.w + 1, r.h + 1});  // with its highlighted partner
        }
        for (const auto& label : l.labels) rects.push_back(label.rect);
        for (const auto& frame : l.frames) rects.push_back(frame.rect);
        for (size_t i = 0; i < rects.size(); ++i)
            for (size_t j = i + 1; j < rects.size(); ++j) {
                const Rect &a = rects[i], &b = rects[j];
                // Rectangles are apart when one ends at or before the other begins on either axis,
                // so rectangles that only share an edge do not count as overlapping.
                bool apart = a.x + a.w <= b.x || b.x + b.w <= a.x || a.y + a.h <= b.y || b.y + b.h <= a.y;
                EXPECT_TRUE(apart) << "controls " << i << " and " << j;
            }
    }
}
