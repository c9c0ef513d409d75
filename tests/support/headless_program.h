#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <initializer_list>
#include <sstream>
#include <string>

#include "tests/support/text_file.h"
#include "tests/support/trace_reader.h"

// Running the game's own binary headless on a script, as CI plays it.
namespace harness {

// The stretches of play the play-throughs are built from.
inline const std::string kStretches = CHAAT_SOURCE_DIR "/scripts/stretches/";

// Scratch files of one run, named after the test process: "<base>.settings", "<base>.script",
// "<base>.trace", "<base>.err". Removed when the run goes.
class ProgramFiles {
  public:
    explicit ProgramFiles(const std::string& name)
        : base_("/tmp/chaat-" + name + "-" + std::to_string(::getpid())) {}
    ~ProgramFiles() {
        for (const char* suffix : {".trace", ".settings", ".err", ".script"})
            ::unlink((base_ + suffix).c_str());
    }
    ProgramFiles(const ProgramFiles&) = delete;
    ProgramFiles& operator=(const ProgramFiles&) = delete;

    std::string settings() const { return base_ + ".settings"; }
    std::string script() const { return base_ + ".script"; }
    std::string trace() const { return base_ + ".trace"; }
    std::string errors() const { return base_ + ".err"; }

  private:
    std::string base_;
};

struct ProgramRun {
    int exitCode = -1;  // -1 when the program did not exit by itself
    std::string traceText;
    Trace trace;
    std::string errors;
};

// Plays `script` headless with `seed` in a window of `size` ("WxH"), the settings file and
// trace of `files`.
inline ProgramRun playHeadless(const ProgramFiles& files, const std::string& script, int seed,
                               const std::string& size = "1136x640") {
    const std::string command = std::string(CHAAT_BINARY) + " --headless --size " + size +
                                " --seed " + std::to_string(seed) + " --settings " +
                                files.settings() + " --script " + script + " --trace " +
                                files.trace() + " 2>" + files.errors();
    const int status = std::system(command.c_str());
    ProgramRun run;
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.traceText = readFile(files.trace());
    run.trace = Trace::parse(run.traceText);
    run.errors = readFile(files.errors());
    return run;
}

}  // namespace harness
