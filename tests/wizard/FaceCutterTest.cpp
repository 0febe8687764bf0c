#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "wizard/FaceCutter.h"

namespace {

constexpr std::uint32_t kSkin = 0xD09070;

// Inside-ness expected for the pixel (x, y) of the 32 x 32 face, told by its centre: 1 inside,
// 0 outside, -1 either (the centre lies exactly on the outline).
using Expected = std::function<int(double cx, double cy)>;

struct CutCase {
    std::string name;
    int photoW, photoH;
    std::vector<PhotoPoint> outline;
    Expected inside;
};

// Outlines whose bounding box is exactly 32 x 32 photo pixels: the scaling then leaves every
// pixel as it was, so the face shows the mask itself.
std::vector<CutCase> Cases() {
    return {
        {"Triangle", 64, 64, {{10, 10}, {42, 10}, {10, 42}}, [](double x, double y) { return int(x + y < 32); }},
        // A U: the square without the notch from the top middle down to half way.
        {"Concave", 64, 64, {{0, 0}, {12, 0}, {12, 16}, {20, 16}, {20, 0}, {32, 0}, {32, 32}, {0, 32}},
         [](double x, double y) { return int(!(x > 12 && x < 20 && y < 16)); }},
        // A bow tie: the outline crosses itself in the middle; both lobes are filled.
        {"SelfCrossingBowTie", 40, 40, {{0, 0}, {32, 32}, {32, 0}, {0, 32}},
         [](double x, double y) {
             if (x == y || x == 32 - y) return -1;
             return int((x > y && x > 32 - y) || (x < y && x < 32 - y));
         }},
        // Twice round the square: every pixel is enclosed twice, which the winding rule fills
        // (an even-odd rule would leave it empty).
        {"TwiceRound", 40, 40, {{0, 0}, {32, 0}, {32, 32}, {0, 32}, {0, 0}, {32, 0}, {32, 32}, {0, 32}},
         [](double, double) { return 1; }},
        {"TwoPointsOnly", 40, 40, {{0, 0}, {32, 32}}, [](double, double) { return 0; }},
        {"OnePoint", 40, 40, {{5, 5}}, [](double, double) { return 0; }},
        {"NoPoints", 40, 40, {}, [](double, double) { return 0; }},
        // Half the square lies left of and above the photo: there is no photo there, so that part
        // is outside the face.
        {"PointsOutsideThePhoto", 40, 40, {{-16, -16}, {16, -16}, {16, 16}, {-16, 16}},
         [](double x, double y) { return int(x > 16 && y > 16); }},
    };
}

class FaceCutting : public ::testing::TestWithParam<CutCase> {};

}  // namespace

TEST_P(FaceCutting, MaskPixels) {
    const CutCase& c = GetParam();
    PixelImage photo(c.photoW, c.photoH, kSkin);
    PixelImage face = MakeFace(photo, c.outline);
    ASSERT_EQ(face.width, 32);
    ASSERT_EQ(face.height, 32);
    int wrong = 0;
    std::string first;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            int inside = c.inside(x + 0.5, y + 0.5);
            if (inside < 0) continue;
            std::uint32_t want = inside ? kSkin : kKeyColourRGB;
            if (face.At(x, y) != want && wrong++ == 0)
                first = "(" + std::to_string(x) + ", " + std::to_string(y) + ")";
        }
    EXPECT_EQ(wrong, 0) << "first wrong pixel at " << first;
}

INSTANTIATE_TEST_SUITE_P(Outlines, FaceCutting, ::testing::ValuesIn(Cases()),
                         [](const auto& info) { return info.param.name; });

TEST(FaceCutting, TheFaceIsThePhotoInsideTheOutline) {
    // Every photo pixel differs, so a shifted or mirrored copy would show.
    PixelImage photo(64, 64);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) photo.Set(x, y, static_cast<std::uint32_t>(x * 4) << 16 | static_cast<std::uint32_t>(y * 4));
    PixelImage face = MakeFace(photo, {{8, 20}, {40, 20}, {40, 52}, {8, 52}});
    EXPECT_EQ(face.At(0, 0), photo.At(8, 20));
    EXPECT_EQ(face.At(31, 0), photo.At(39, 20));
    EXPECT_EQ(face.At(5, 31), photo.At(13, 51));
}

TEST(FaceCutting, APhotoPixelOfTheKeyColourInsideStaysPartOfTheFace) {
    PixelImage photo(40, 40, kKeyColourRGB);
    PixelImage face = MakeFace(photo, {{0, 0}, {32, 0}, {32, 32}, {0, 32}});
    EXPECT_EQ(face.At(10, 10), 0xC8C8C9u);  // one step bluer: not see-through in the figure
}

TEST(FaceScaling, HalvesRoundToEvenAndTheFloorOfAnOddWholeNumberIsOneLess) {
    // Black and white, two pixels, to four: sources at 0, 0.5, 1 and 1.5.
    PixelImage from(2, 1);
    from.Set(0, 0, 0x000000);
    from.Set(1, 0, 0xFFFFFF);
    PixelImage to = ResizePicture(from, 4, 1);
    EXPECT_EQ(to.At(0, 0), 0x000000u);
    EXPECT_EQ(to.At(1, 0), 0x808080u);  // 127.5 rounds to the even 128
    EXPECT_EQ(to.At(2, 0), 0xFFFFFFu);  // floor(1) is 0, so the mix is all of pixel 1
    EXPECT_EQ(to.At(3, 0), 0xFFFFFFu);  // no pixel right of the last: it mixes with itself
}

TEST(FaceScaling, ASmallOutlineIsEnlargedByTheSameMixing) {
    PixelImage photo(20, 20, kSkin);
    PixelImage face = MakeFace(photo, {{2, 2}, {10, 2}, {10, 10}, {2, 10}});
    // 8 x 8 of skin to 32 x 32: each source pixel covers four; the inside stays skin.
    EXPECT_EQ(face.At(0, 0), kSkin);
    EXPECT_EQ(face.At(16, 16), kSkin);
    EXPECT_EQ(face.At(31, 31), kSkin);
}

TEST(PhotoOutline, UndoWithTwoPointsRemovesBothAndTheOutlineHoldsNinetyNine) {
    PhotoOutline outline;
    outline.Undo();
    EXPECT_EQ(outline.Count(), 0);
    outline.Add({1, 1});
    outline.Add({2, 2});
    outline.Undo();
    EXPECT_EQ(outline.Count(), 0);
    for (int i = 0; i < 3; ++i) outline.Add({i, i});
    outline.Undo();
    ASSERT_EQ(outline.Count(), 2);
    EXPECT_EQ(outline.Points()[1], (PhotoPoint{1, 1}));
    outline.ResetLines();
    for (int i = 0; i < 99; ++i) EXPECT_TRUE(outline.Add({i, 0}));
    EXPECT_FALSE(outline.Add({100, 0}));
    EXPECT_EQ(outline.Count(), 99);
    auto segments = outline.Segments();
    EXPECT_EQ(segments[0].m_nTrueX1, segments[0].m_nTrueX2);  // the first point joins itself
    EXPECT_EQ(segments[5].m_nTrueX1, 5);
    EXPECT_EQ(segments[5].m_nTrueX2, 4);
}
