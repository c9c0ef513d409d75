/*
 * Forks a child that stores a setting, writes a line to a record and one to a trace file, and
 * calls exitAtOnce with the last two still open. The parent waits for the child and then reads the
 * three files, so it sees just what was written out before the end. The child reports nothing
 * itself: its exit status and the files are the evidence.
 */
#include "player/prompt_exit.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "engine/clock.h"
#include "engine/platform/sdl/sdl_settings_file.h"
#include "engine/trace.h"
#include "tests/support/text_file.h"

namespace {

using harness::readFile;

// The process ends without its destructors: whatever must outlast it is written first, or it
// is lost.
TEST(PromptExit, WritesTheSettingTheRecordAndTheTraceBeforeTheProcessEnds) {
    const std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                      ("chaat-prompt-exit-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const std::string settings = (dir / "settings.txt").string();
    const std::string record = (dir / "record.script").string();
    const std::string trace = (dir / "trace.jsonl").string();
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const eng::Clock clock;
        eng::Trace untraced(clock);
        eng::Settings stored(eng::openSettingsFile(settings), untraced);
        stored.setBool("SoundOn", false);
        std::ofstream recording(record);
        recording << "tap playButton\n";
        // Neither closed nor handed to exitAtOnce, so its buffered line survives just if
        // exitAtOnce also flushes the open C streams.
        std::FILE* traceFile = std::fopen(trace.c_str(), "w");
        std::fputs("{\"ev\":\"scene\"}\n", traceFile);
        exitAtOnce(stored, &recording);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(readFile(settings), "SoundOn=false\n");
    EXPECT_EQ(readFile(record), "tap playButton\n");
    EXPECT_EQ(readFile(trace), "{\"ev\":\"scene\"}\n");
    std::filesystem::remove_all(dir);
}

}  // namespace
