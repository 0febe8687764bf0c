#include <gtest/gtest.h>

#include "support/RunBinary.h"
#include "support/TempAppFolder.h"

TEST(CommandLine, VersionAndHelpAnswerAndEndWell) {
    auto v = RunBuildaroo("--version");
    EXPECT_EQ(v.exitCode, 0);
    EXPECT_NE(v.output.find("Buildaroo"), std::string::npos);
    auto h = RunBuildaroo("--help");
    EXPECT_EQ(h.exitCode, 0);
    EXPECT_NE(h.output.find("--app-folder"), std::string::npos);
    auto bad = RunBuildaroo("--no-such-option");
    EXPECT_NE(bad.exitCode, 0);
    EXPECT_NE(bad.output.find("unknown option --no-such-option"), std::string::npos);
}

TEST(CommandLine, AnEmptyAppFolderIsReportedAndEndsWithAnError) {
    TempAppFolder app;
    auto r = RunBuildaroo("--headless --virtual-time --skip-launcher --app-folder " + app.App());
    EXPECT_NE(r.exitCode, 0);
    EXPECT_LT(r.exitCode, 128) << "crashed: " << r.output;
    EXPECT_NE(r.output.find("\\Info\\screens.txt not found"), std::string::npos) << r.output;
}
