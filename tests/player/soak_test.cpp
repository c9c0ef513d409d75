// The soak of random touches: each dish's course is still played to its end, a run repeats
// with its seed, and a course that cannot be finished is reported.
#include "player/soak.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

class SoakTest : public ::testing::Test {
  protected:
    void SetUp() override {
        options_.assetDir = CHAAT_SOURCE_DIR "/assets";
        options_.scriptsDir = CHAAT_SOURCE_DIR "/scripts";
        options_.settingsPath = (scratch_ / "settings.txt").string();
        fs::create_directories(scratch_);
    }
    void TearDown() override { fs::remove_all(scratch_); }

    const fs::path scratch_ =
        fs::temp_directory_path() / ("chaat-soak-test-" + std::to_string(::getpid()));
    SoakOptions options_;
    std::vector<std::string> trace_;
};

TEST_F(SoakTest, EachDishIsPlayedToItsEndThroughRandomTouchesAndASeedRepeatsItsRun) {
    options_.trace = [this](const std::string& line) { trace_.push_back(line); };
    Soak soak(options_);
    std::string error;
    ASSERT_TRUE(soak.learn(error)) << error;
    std::vector<std::string> firstTrace;
    for (std::uint32_t seed : {3u, 4u, 5u}) {  // Pani Puri, Dahi Puri, Sev Puri
        trace_.clear();
        const SoakReport report = soak.run(seed, 600);
        EXPECT_TRUE(report.finished) << seed << ": " << report.problem;
        EXPECT_GE(report.events, 600) << seed;
        EXPECT_GE(report.bursts, 1) << seed;
        if (seed == 3) firstTrace = trace_;
    }
    trace_.clear();
    soak.run(3, 600);
    EXPECT_EQ(trace_, firstTrace) << "seed 3 plays the same run again";
}

TEST_F(SoakTest, ACourseThatCannotBeFinishedIsReportedWithTheStateItStoppedIn) {
    Soak soak(options_);
    std::string error;
    ASSERT_TRUE(soak.learn(error)) << error;
    // A pack without the salt shaker's picture and without a manifest to size it: the shaker
    // has no box and no touch reaches it.
    const fs::path pack = scratch_ / "pack";
    fs::create_directories(pack);
    for (const auto& entry : fs::directory_iterator(options_.assetDir)) {
        const std::string name = entry.path().filename();
        if (name != "Salt.png" && name != "manifest.tsv")
            fs::create_symlink(entry.path(), pack / name);
    }
    const SoakReport report = soak.run(3, 0, pack.string());
    EXPECT_FALSE(report.finished);
    EXPECT_NE(report.problem.find("the course cannot be finished from PlayArea step 5"),
              std::string::npos)
        << report.problem;
}

}  // namespace
