#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#ifdef CHAAT_BINARY

namespace {

std::string readFile(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

int stepOf(const std::string& line) {
    const std::string key = "\"stepIndex\":";
    return std::stoi(line.substr(line.find(key) + key.size()));
}

double stampOf(const std::string& line) {
    return std::stod(line.substr(line.find("\"t\":") + 4));
}

bool has(const std::string& line, const std::string& fragment) {
    return line.find(fragment) != std::string::npos;
}

}  // namespace

// The whole game, headless, from launch to the "Tap to Eat..." pop-up of Sev Puri.
TEST(SevPuriPlaythrough, ReachesTheTapToEatPopUpThroughEveryToppingInOrder) {
    const std::string base = "/tmp/chaat-sev-playthrough-" + std::to_string(::getpid());
    const std::string command = std::string(CHAAT_BINARY) + " --headless --seed 5 --settings " +
                                base +
                                ".settings --script " CHAAT_TEST_DATA
                                "/../../scripts/stretches/sev_puri_to_tap_to_eat.script --trace " +
                                base + ".trace 2>" + base + ".err";
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << readFile(base + ".err");
    const std::vector<std::string> lines = linesOf(readFile(base + ".trace"));
    for (const char* suffix : {".trace", ".settings", ".err"}) ::unlink((base + suffix).c_str());

    // The steps the scene opened, in order, from its arrival on.
    std::vector<int> steps;
    bool inScene = false;
    double popUpStep = -1;
    for (const std::string& line : lines) {
        EXPECT_FALSE(has(line, "\"ev\":\"missing-asset\"")) << line;
        if (has(line, "\"ev\":\"scene\"")) inScene = has(line, "\"name\":\"SevPuri\"");
        if (!inScene || !has(line, "\"ev\":\"step\"")) continue;
        const int step = stepOf(line);
        if (step == 39 && popUpStep < 0) popUpStep = stampOf(line);
        if (step != 0 && (steps.empty() || steps.back() != step)) steps.push_back(step);
    }
    const std::vector<int> expected = {1,  2,  3,  4,  115, 5,  6,  7,  8,  9,  10, 11, 12, 13, 14,
                                       15, 16, 17, 18, 19,  18, 19, 18, 19, 20, 21, 20, 21, 20, 21,
                                       23, 24, 23, 24, 23,  24, 25, 26, 27, 28, 29, 30, 39};
    EXPECT_EQ(steps, expected);

    // The pop-up opens a second after step 39, as the coriander bowl has left, with its text.
    ASSERT_GE(popUpStep, 0);
    double opened = -1;
    bool text = false;
    for (const std::string& line : lines) {
        if (opened < 0 && has(line, "\"file\":\"pop_up_open.mp3\"") && stampOf(line) > popUpStep)
            opened = stampOf(line);
        text = text ||
               (has(line, "\"name\":\"taskLabel\"") && has(line, "\"image\":\"Tap to Eat...\""));
    }
    EXPECT_NEAR(opened - popUpStep, 1.0, 0.02);
    EXPECT_TRUE(text);
}

#endif
