/*
 * Checks that a line given to the sink of openTraceFile reaches the file at once, by having a
 * forked child write two lines and kill itself before the parent reads them.
 */
#include "player/trace_file.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <string>

#include "tests/support/text_file.h"

namespace {

TEST(TraceFile, EveryLineWrittenBeforeACrashIsInTheFile) {
    const std::string path = (std::filesystem::temp_directory_path() /
                              ("chaat-trace-file-" + std::to_string(::getpid()) + ".jsonl"))
                                 .string();
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        std::string error;
        const eng::Trace::Sink sink = openTraceFile(path, error);
        // _exit skips the exit handlers the child inherited from the test program. The parent then
        // sees a normal exit with status 2 and fails on WIFSIGNALED.
        if (!sink) ::_exit(2);
        sink("{\"ev\":\"one\"}");
        sink("{\"ev\":\"two\"}");
        // Dies as a crash does: nothing is flushed or closed on the way out.
        ::raise(SIGKILL);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the child exited by itself: " << WEXITSTATUS(status);
    EXPECT_EQ(harness::readFile(path), "{\"ev\":\"one\"}\n{\"ev\":\"two\"}\n");
    std::filesystem::remove(path);
}

}  // namespace
