#pragma once
// Tests that play the demo edition play a fresh copy of its content in their own app folder, so
// progress or paintings left in the build folder by a hand-played game cannot leak into a test.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "TempAppFolder.h"

// Copies the demo's Info folder into the app folder, and with renderer also its renderer setting
// (the demo ships with the accelerated renderer).
inline void CopyDemoContent(const TempAppFolder& app, bool renderer = false) {
    const std::string demo = BUILDAROO_DEMO_DIR;
    ASSERT_TRUE(std::filesystem::is_directory(demo + "/Info")) << "build the demo_content target first";
    std::filesystem::copy(demo + "/Info", app.Root() / "Info", std::filesystem::copy_options::recursive);
    if (renderer) std::filesystem::copy(demo + "/Renderer.txt", app.Root() / "Renderer.txt");
}
