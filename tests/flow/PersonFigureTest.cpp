/*
 * Checks that PersonFigureUsable refuses the doctor figure when the bitmap is missing or cut
 * short, reporting each failure, and accepts it once the whole bitmap is present.
 */
#include <gtest/gtest.h>

#include "flow/PersonFigure.h"
#include "support/TempAppFolder.h"
#include "wizard/BitmapWriter.h"

namespace {
const char* kFigure = "Info/GlobalReferences/images/person/doctor.bmp";
}

TEST(PersonFigure, AMissingOrDamagedFigureIsReportedAndNotUsed) {
    TempAppFolder app;
    EXPECT_FALSE(PersonFigureUsable(app.runtime));
    ASSERT_EQ(app.diag.Count(), 1u);
    EXPECT_NE(app.diag.Problems()[0].file.find("doctor.bmp"), std::string::npos);
    EXPECT_NE(app.diag.Problems()[0].message.find("without the person cursor"), std::string::npos);

    std::string bytes = EncodeBitmap(PixelImage(64, 128, 0x102030));
    // Only the first half of an encoded 64 x 128 bitmap is written.
    app.WriteRaw(kFigure, bytes.substr(0, bytes.size() / 2));  // cut short
    EXPECT_FALSE(PersonFigureUsable(app.runtime));
    EXPECT_EQ(app.diag.Count(), 2u);

    app.WriteRaw(kFigure, bytes);
    EXPECT_TRUE(PersonFigureUsable(app.runtime));
    // The count stays at 2, because a usable figure adds no report.
    EXPECT_EQ(app.diag.Count(), 2u);
}
