/*
 * Checks how OpenRenderer picks a back end. It uses the surface renderer when that opens;
 * otherwise it shows a warning box and uses a windowed plain renderer; if that fails too, it shows
 * a second box and returns no renderer. RefusingRenderer's OpenDisplay always fails, and
 * MessageBoxes records each box shown so that captions, texts and buttons can be compared.
 */
#include <gtest/gtest.h>

#include "platform/MessageBoxes.h"
#include "render/OpenRenderer.h"
#include "render/PlainRenderer.h"
#include "render/SurfaceRenderer.h"

namespace {

class RefusingRenderer : public SurfaceRenderer {
public:
    // Returning false here makes OpenRenderer take its fallback path.
    bool OpenDisplay(Window*, bool, int) override { return false; }
};

const char* kWarning =
    "Warning: Could not initialize DirectX. Trying to initialize in normal window mode. Contact support@x.example if it "
    "does not work properly.";
const char* kNoGraphics = "Could not initialize graphics. E-mail support@x.example for help.";

TEST(OpenRenderer, SurfaceBackEndWhenItCanBeSetUp) {
    MessageBoxes boxes(false);
    // Given only the window, full-screen flag, depth and boxes, the default back ends are used,
    // and the depth of 16 reaches the surface renderer.
    auto opened = OpenRenderer(nullptr, true, 16, boxes);
    ASSERT_TRUE(opened.renderer);
    EXPECT_TRUE(opened.directXOn);
    EXPECT_TRUE(opened.fullScreen);
    EXPECT_TRUE(boxes.Shown().empty());
    auto* surface = dynamic_cast<SurfaceRenderer*>(opened.renderer.get());
    ASSERT_TRUE(surface);
    EXPECT_EQ(surface->ColourDepth(), 16);
    EXPECT_EQ(dynamic_cast<PlainRenderer*>(opened.renderer.get()), nullptr);
}

TEST(OpenRenderer, WarnsAndFallsBackToTheWindowedPlainBackEnd) {
    MessageBoxes boxes(false);
    // The fallback opens windowed even though full screen was asked for, and directXOn reports
    // that the first back end was not used.
    auto opened = OpenRenderer(std::make_unique<RefusingRenderer>(), std::make_unique<PlainRenderer>(), nullptr, true, 32,
                               boxes, "support@x.example");
    ASSERT_TRUE(opened.renderer);
    EXPECT_NE(dynamic_cast<PlainRenderer*>(opened.renderer.get()), nullptr);
    EXPECT_FALSE(opened.directXOn);
    EXPECT_FALSE(opened.fullScreen);
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(boxes.Shown()[0].caption, "Mediko");
    EXPECT_EQ(boxes.Shown()[0].text, kWarning);
    EXPECT_EQ(boxes.Shown()[0].buttons, BoxButtons::OK);
}

TEST(OpenRenderer, NoGraphicsAtAllEndsWithTheSecondBox) {
    MessageBoxes boxes(false);
    // When both back ends refuse, the renderer is null and the warning and the failure box appear
    // in that order.
    auto opened = OpenRenderer(std::make_unique<RefusingRenderer>(), std::make_unique<RefusingRenderer>(), nullptr, false,
                               32, boxes, "support@x.example");
    EXPECT_FALSE(opened.renderer);
    EXPECT_FALSE(opened.directXOn);
    ASSERT_EQ(boxes.Shown().size(), 2u);
    EXPECT_EQ(boxes.Shown()[0].text, kWarning);
    EXPECT_EQ(boxes.Shown()[1].caption, "Mediko");
    EXPECT_EQ(boxes.Shown()[1].text, kNoGraphics);
}

TEST(OpenRenderer, SupportAddressIsOursByDefault) {
    MessageBoxes boxes(false);
    OpenRenderer(std::make_unique<RefusingRenderer>(), std::make_unique<PlainRenderer>(), nullptr, false, 32, boxes);
    ASSERT_EQ(boxes.Shown().size(), 1u);
    // Without an address argument, the warning text names kSupportAddress.
    EXPECT_NE(boxes.Shown()[0].text.find(std::string("Contact ") + kSupportAddress + " if"), std::string::npos);
}

}  // namespace
