/*
 * Checks that log lines go to an installed sink and, once it is removed, to standard error.
 */
#include "engine/log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<std::string> g_received;

void recordLine(const std::string& tag, const std::string& text) {
    g_received.push_back(tag + "|" + text);
}

TEST(Log, AnInstalledSinkGetsEveryLineAndNullPutsStandardErrorBack) {
    g_received.clear();
    eng::setLogSink(recordLine);
    testing::internal::CaptureStderr();
    eng::logDebug("main", "GameEntryPoint");
    eng::setLogSink(nullptr);
    eng::logDebug("main", "again");
    // The capture spans both calls, so the exact match also proves that the sink's line was not
    // echoed here.
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "D/main: again\n");
    EXPECT_EQ(g_received, (std::vector<std::string>{"main|GameEntryPoint"}));
}

}  // namespace
