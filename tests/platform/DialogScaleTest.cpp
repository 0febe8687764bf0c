/*
 * Checks ScaleForDpi: dpi divided by 96 is rounded to the nearest quarter and kept between 1 and
 * 4. For example, 115 dpi gives 1.2, which rounds to 1.25, and 600 dpi is capped at 4.
 */
#include <gtest/gtest.h>

#include "platform/dialogs/DialogWindow.h"

TEST(DialogScale, OrdinaryDisplaysStayAtOneAndDenseOnesScaleInQuarterSteps) {
    struct Case {
        double dpi;
        double scale;
    };
    const Case cases[] = {{0, 1.0},   {72, 1.0},   {96, 1.0},    {100, 1.0}, {107, 1.0}, {115, 1.25}, {120, 1.25},
                          {144, 1.5}, {192, 2.0},  {200, 2.0},   {288, 3.0}, {600, 4.0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dpi);
        EXPECT_DOUBLE_EQ(ScaleForDpi(c.dpi), c.scale);
    }
}
