#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/geometry.h"

// What the program was asked to do, from its flags.
struct CommandLine {
    std::string assetDir;  // empty: the bundled pack
    eng::Size windowSize{1136, 640};
    bool fullscreen = false;
    std::uint32_t seed = 1;
    std::string settingsPath;  // empty: the per-user file
    bool headless = false;
    std::string scriptPath;
    bool fast = false;
    std::string tracePath;  // "-": standard output
    std::string recordPath;
    std::string shotsDir;
    bool checkAssets = false;
    std::string checkAssetsDir;  // empty: the asset folder in use
    bool soak = false;
    std::uint32_t soakSeed = 1;  // the first run's seed
    std::uint32_t soakRuns = 1;
    std::uint32_t soakEvents = 3000;  // per run
    bool help = false;
};

struct CommandLineResult {
    CommandLine options;
    std::string error;  // one line; empty when the flags were understood
    bool ok() const { return error.empty(); }
};

// Reads the flags (without the program name). Checks their form and how they combine, not
// the files they name.
CommandLineResult parseCommandLine(const std::vector<std::string>& args);

// The flags, one a line, for --help.
std::string commandLineUsage();
