/*
 * Checks that initializing the event log empties a file left from an earlier run, and that only
 * some logged events reach it.
 */
#include <gtest/gtest.h>

#include "diagnostics/EventLog.h"
#include "support/TempAppFolder.h"

TEST(EventLog, EachStartLeavesAFreshEmptyFileAndTheThresholdFilters) {
    TempAppFolder app;
    app.Write("general.txt", {"from the last run"});
    TestingObject log(*app.files);
    log.Initialize("general", "general.txt", 10);
    EXPECT_EQ(app.Read("general.txt"), "");
    log.LogEvent("an error", TestingObject::kError, "General");
    log.LogEvent("a warning", TestingObject::kWarning, "GENERAL");
    log.LogEvent("info", TestingObject::kInformation, "general");
    log.LogEvent("elsewhere", 0, "other");
    // Only the warning and information lines survive, each ended by CRLF.
    EXPECT_EQ(app.Read("general.txt"), "a warning\r\ninfo\r\n");
}
