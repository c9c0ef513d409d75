/*
 * Checks the player's command line from argument list to outcome, without starting the player. Two
 * tables drive parseCommandLine: one pairs arguments with a predicate on the options read, the
 * other pairs faulty arguments with the exact error text. The last test looks for flags and their
 * value forms in the usage text.
 */
#include "player/command_line.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

struct ReadCase {
    // The arguments alone, without the program's name: an empty list stands for a plain start.
    std::vector<std::string> args;
    // Looks only at the fields its case is about; a wrong value elsewhere in the options goes
    // unnoticed.
    std::function<bool(const CommandLine&)> holds;
    const char* what;
};

TEST(CommandLine, EachFormOfAValueIsRead) {
    const ReadCase cases[] = {
        {{"--size", "2400x1080"},
         [](const CommandLine& c) {
             return c.windowSize.width == 2400 && c.windowSize.height == 1080;
         },
         "a size"},
        {{"--seed=7"}, [](const CommandLine& c) { return c.seed == 7; }, "a value after '='"},
        {{"--seed", "3", "--seed", "9"},
         [](const CommandLine& c) { return c.seed == 9; },
         "the last of a flag given twice"},
        {{"--trace", "-"},
         [](const CommandLine& c) { return c.tracePath == "-"; },
         "'-' as a value"},
        {{"--soak", "4", "--soak-runs", "2", "--soak-events", "10"},
         [](const CommandLine& c) {
             // Three flags fill four fields: "--soak 4" both turns the soak on and gives its seed.
             return c.soak && c.soakSeed == 4 && c.soakRuns == 2 && c.soakEvents == 10;
         },
         "the soak's three"},
        {{"--check-assets"},
         [](const CommandLine& c) { return c.checkAssets && c.checkAssetsDir.empty(); },
         "the asset check without a folder"},
        {{"--check-assets", "/tmp/pack"},
         [](const CommandLine& c) { return c.checkAssets && c.checkAssetsDir == "/tmp/pack"; },
         "the asset check with a folder"},
        {{"--check-assets", "--assets", "/tmp/pack"},
         [](const CommandLine& c) {
             // The folder is optional, so "--assets" is read as the next flag and not as the
             // folder: checkAssetsDir stays empty and "/tmp/pack" goes to assetDir.
             return c.checkAssets && c.checkAssetsDir.empty() && c.assetDir == "/tmp/pack";
         },
         "the asset check followed by a flag"},
        {{"-h"}, [](const CommandLine& c) { return c.help; }, "the short help"},
        {{},
         [](const CommandLine& c) { return !c.headless && c.seed == 1 && c.soakEvents == 3000; },
         "nothing: the defaults"},
    };
    for (const ReadCase& c : cases) {
        const CommandLineResult r = parseCommandLine(c.args);
        // Options are judged only after a successful parse; a failed one ends the test here, and
        // the cases after it are not tried.
        ASSERT_TRUE(r.ok()) << c.what << ": " << r.error;
        EXPECT_TRUE(c.holds(r.options)) << c.what;
    }
}

struct MistakeCase {
    std::vector<std::string> args;
    // The whole message, compared for equality, so a change of wording in the parser has to be
    // made here too.
    const char* error;
};

TEST(CommandLine, AMistakeIsToldInOneLineOfTheProgramsOwnWords) {
    // Some cases sit on an edge: 4294967296 is 2^32, one more than 32 unsigned bits can hold.
    // "--script --fast" shows that a flag is not swallowed as a value, though a lone "-" is
    // accepted as one.
    const MistakeCase cases[] = {
        {{"--bogus", "--headless"}, "unknown flag '--bogus'"},
        {{"play.script"}, "unknown flag 'play.script'"},
        {{"--script"}, "--script needs a value"},
        {{"--script", "--fast"}, "--script needs a value"},
        {{"--assets", ""}, "--assets needs a value"},
        {{"--seed", "12x"}, "bad value for --seed: '12x'"},
        {{"--seed", "+3"}, "bad value for --seed: '+3'"},
        {{"--seed", "4294967296"}, "bad value for --seed: '4294967296'"},
        {{"--size", "16385x640"}, "bad value for --size: '16385x640'"},
        {{"--soak-runs", "0", "--soak", "1"}, "bad value for --soak-runs: '0'"},
        {{"--fast"}, "--fast only applies to --script"},
    };
    for (const MistakeCase& c : cases) {
        // The first argument labels a failure, so each case here needs at least one.
        EXPECT_EQ(parseCommandLine(c.args).error, c.error) << c.args.front();
    }
}

TEST(CommandLine, TheHelpNamesEachFlagWithItsValue) {
    const std::string help = commandLineUsage();
    // Searching backwards from position 0 can match only at the very start, which makes this a
    // test of the prefix.
    EXPECT_EQ(help.rfind("usage: chaat-corner", 0), 0u) << help;
    for (const char* shown : {"--size WxH", "--check-assets [DIR]", "--headless", "-h,--help"})
        EXPECT_NE(help.find(shown), std::string::npos) << shown << " in\n" << help;
}

}  // namespace
