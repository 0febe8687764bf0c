// Choosing the accelerated back end: by Renderer.txt or --renderer, and falling back to the
// surface back end, with one notice, when it cannot start.
#include <gtest/gtest.h>

#include "platform/MessageBoxes.h"
#include "render/AcceleratedRenderer.h"
#include "render/OpenRenderer.h"
#include "render/SurfaceRenderer.h"
#include "shell/CommandLine.h"
#include "shell/SettingsFiles.h"
#include "support/TempAppFolder.h"

namespace {

// Its OpenDisplay always fails, which sends OpenAcceleratedOrSurface down its fallback to the
// surface back end.
class RefusingRenderer : public SurfaceRenderer {
public:
    bool OpenDisplay(Window*, bool, int) override { return false; }
};

TEST(RendererChoice, TheAcceleratedBackEndWhenAskedFor) {
    MessageBoxes boxes(false);
    auto opened = OpenRendererOfChoice(RendererChoice::Accelerated, nullptr, false, 32, boxes);
    ASSERT_TRUE(opened.renderer);
    // The concrete type, found through the base pointer, shows which back end was built.
    EXPECT_NE(dynamic_cast<AcceleratedRenderer*>(opened.renderer.get()), nullptr);
    EXPECT_TRUE(opened.accelerated);
    EXPECT_TRUE(opened.directXOn);
    // A back end that starts leaves no notice and shows no message box.
    EXPECT_EQ(opened.notice, "");
    EXPECT_TRUE(boxes.Shown().empty());
}

TEST(RendererChoice, TheSurfaceBackEndOtherwise) {
    MessageBoxes boxes(false);
    auto opened = OpenRendererOfChoice(RendererChoice::Surface, nullptr, false, 32, boxes);
    ASSERT_TRUE(opened.renderer);
    EXPECT_NE(dynamic_cast<SurfaceRenderer*>(opened.renderer.get()), nullptr);
    EXPECT_FALSE(opened.accelerated);
    // The surface back end reports that it does not draw quads.
    EXPECT_FALSE(opened.renderer->DrawsQuads());
}

TEST(RendererChoice, AnAcceleratedBackEndThatCannotStartLeavesTheSurfaceBackEndAndOneNotice) {
    MessageBoxes boxes(false);
    // The refusing renderer is handed in directly instead of being chosen through RendererChoice.
    auto opened = OpenAcceleratedOrSurface(std::make_unique<RefusingRenderer>(), nullptr, false, 32, boxes);
    ASSERT_TRUE(opened.renderer);
    EXPECT_NE(dynamic_cast<SurfaceRenderer*>(opened.renderer.get()), nullptr);
    EXPECT_FALSE(opened.accelerated);
    EXPECT_TRUE(opened.directXOn);  // the surface back end runs as usual
    EXPECT_EQ(opened.notice,
              "The accelerated renderer could not start; the game draws with the surface renderer, without particle "
              "effects.");
    EXPECT_TRUE(boxes.Shown().empty());  // no DirectX warning: the surface back end started
}

TEST(RendererChoice, TheSettingsFileSaysWhich) {
    struct Case {
        const char* content;  // nullptr: no file
        bool accelerated;
        size_t problems;
    };
    // A missing or empty file means the surface back end with no diagnostic. The word is matched
    // ignoring case and trailing spaces. An unknown word falls back to surface and records one
    // problem.
    const Case cases[] = {
        {nullptr, false, 0},         {"accelerated\r\n", true, 0}, {"Accelerated  \r\n", true, 0},
        {"surface\r\n", false, 0},   {"", false, 0},               {"gpu please\r\n", false, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.content ? c.content : "(no file)");
        // A fresh folder for each case, so neither a file nor a diagnostic carries over to the
        // next.
        TempAppFolder app;
        if (c.content) app.WriteRaw("Renderer.txt", c.content);
        EXPECT_EQ(ReadAcceleratedSetting(*app.files), c.accelerated);
        EXPECT_EQ(app.diag.Count(), c.problems);
    }
}

TEST(RendererChoice, TheCommandLineOverridesItForOneRun) {
    std::string error;
    auto accelerated = ParseCommandLine({"--renderer", "accelerated"}, &error);
    ASSERT_TRUE(accelerated);
    EXPECT_EQ(accelerated->renderer, "accelerated");
    auto surface = ParseCommandLine({"--renderer", "surface"}, &error);
    ASSERT_TRUE(surface);
    EXPECT_EQ(surface->renderer, "surface");
    // Only the two known words are accepted; any other value fails with this message, and so does
    // the flag with no value.
    EXPECT_FALSE(ParseCommandLine({"--renderer", "gpu"}, &error));
    EXPECT_EQ(error, "--renderer needs accelerated or surface, not \"gpu\"");
    EXPECT_FALSE(ParseCommandLine({"--renderer"}, &error));
    // The usage text lists the flag.
    EXPECT_NE(UsageText().find("--renderer"), std::string::npos);
}

}  // namespace
