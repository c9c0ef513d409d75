// The three play-throughs, played twice each by the built game, give the same trace every
// time, and the trace each gives is the one kept in tests/data/playthrough_digests.txt.
// Played again with every picture decoded, on no decoding helper and on several, they give it
// too. CHAAT_UPDATE_DIGESTS=1 rewrites that file when the game's behaviour changes on purpose.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <ostream>
#include <sstream>
#include <string>

#include "kit/level_index.h"
#include "player/game_session.h"
#include "player/script_include.h"
#include "tests/support/headless_program.h"

#ifdef CHAAT_BINARY

namespace {

const std::string kDigests = CHAAT_TEST_DATA "/playthrough_digests.txt";
constexpr const char* kScripts[] = {"dahi_puri.script", "pani_puri.script", "sev_puri.script"};

// FNV-1a, 64 bits, of the whole text.
std::string digestOf(const std::string& text) {
    std::uint64_t hash = 14695981039346656037ull;
    for (unsigned char c : text) {
        hash ^= c;
        hash *= 1099511628211ull;
    }
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(hash));
    return hex;
}

// "script digest" a line.
std::map<std::string, std::string> keptDigests() {
    std::map<std::string, std::string> kept;
    std::istringstream in(harness::readFile(kDigests));
    for (std::string script, digest; in >> script >> digest;) kept[script] = digest;
    return kept;
}

std::string playedTrace(const std::string& script) {
    const harness::ProgramFiles files("determinism");
    // No --seed: the seed a plain run of the game uses.
    const std::string command = std::string(CHAAT_BINARY) + " --headless --settings " +
                                files.settings() + " --script " CHAAT_SOURCE_DIR "/scripts/" +
                                script + " --trace " + files.trace() + " 2>" + files.errors();
    EXPECT_EQ(std::system(command.c_str()), 0)
        << script << ": " << harness::readFile(files.errors());
    return harness::readFile(files.trace());
}

bool updating() {
    return std::getenv("CHAAT_UPDATE_DIGESTS") != nullptr &&
           std::string(std::getenv("CHAAT_UPDATE_DIGESTS")) == "1";
}

// The game launched as the program launches it headless, but with a decoding pool of
// `helpers` and every picture decoded.
std::string decodedTrace(const std::string& script, unsigned helpers) {
    const harness::ProgramFiles files("determinism-decoded");
    std::string trace;
    GameSession::Options options;
    options.assetDir = CHAAT_SOURCE_DIR "/assets";
    options.settingsPath = files.settings();
    options.trace = [&trace](const std::string& line) { trace += line + "\n"; };
    options.picturesDecoded = true;
    options.decodeHelpers = helpers;
    const std::string path = CHAAT_SOURCE_DIR "/scripts/" + script;
    const script::Script loaded = script::loadScript(path, harness::readFile(path));
    EXPECT_TRUE(loaded.ok()) << script << ": " << loaded.error;
    // The dish a fresh program starts on: a launch traces a change from it.
    Level_Index = 1;
    {
        GameSession game(options);
        const script::RunResult result = game.runner().run(loaded);
        EXPECT_EQ(result.exitCode, 0) << script << ":" << result.line << ": " << result.error;
    }
    return trace;
}

// "line N" and the two lines where `got` first differs from `want`; empty when they agree.
std::string firstDifference(const std::string& want, const std::string& got) {
    std::istringstream wanted(want);
    std::istringstream gotten(got);
    std::string a;
    std::string b;
    for (int line = 1;; ++line) {
        const bool moreWanted = static_cast<bool>(std::getline(wanted, a));
        const bool moreGotten = static_cast<bool>(std::getline(gotten, b));
        if (!moreWanted && !moreGotten) return {};
        if (moreWanted != moreGotten || a != b) {
            return "line " + std::to_string(line) +
                   "\n  expected: " + (moreWanted ? a : "(the end)") +
                   "\n  got:      " + (moreGotten ? b : "(the end)");
        }
    }
}

TEST(Determinism, EachPlayThroughGivesTheKeptTraceTwice) {
    const bool update = updating();
    const std::map<std::string, std::string> kept = keptDigests();
    std::ostringstream rewritten;
    for (const char* script : kScripts) {
        const std::string first = playedTrace(script);
        const std::string second = playedTrace(script);
        ASSERT_FALSE(first.empty()) << script;
        EXPECT_TRUE(first == second) << script << ": two runs wrote different traces";
        const std::string digest = digestOf(first);
        rewritten << script << " " << digest << "\n";
        if (update) continue;
        const auto it = kept.find(script);
        ASSERT_NE(it, kept.end()) << script << " has no digest in " << kDigests;
        EXPECT_EQ(digest, it->second)
            << script
            << " plays differently from the kept trace; if that is meant, run the "
               "tests with CHAAT_UPDATE_DIGESTS=1";
    }
    if (update) std::ofstream(kDigests) << rewritten.str();
}

struct DecodingPool {
    const char* name;
    unsigned helpers;
};
void PrintTo(const DecodingPool& pool, std::ostream* out) {
    *out << pool.name;
}

class DecodedDeterminism : public ::testing::TestWithParam<DecodingPool> {};

// Decoding on helper threads changes nothing the game does: with every picture decoded, each
// play-through writes, line for line, the trace the program writes headless.
TEST_P(DecodedDeterminism, EachPlayThroughGivesTheKeptTraceWithEveryPictureDecoded) {
    if (updating()) GTEST_SKIP() << "the digests are being rewritten";
    const std::map<std::string, std::string> kept = keptDigests();
    for (const char* script : kScripts) {
        const std::string decoded = decodedTrace(script, GetParam().helpers);
        ASSERT_FALSE(decoded.empty()) << script;
        const auto it = kept.find(script);
        ASSERT_NE(it, kept.end()) << script << " has no digest in " << kDigests;
        if (digestOf(decoded) == it->second) continue;
        const std::string difference = firstDifference(playedTrace(script), decoded);
        ADD_FAILURE() << script << " plays differently with every picture decoded on "
                      << GetParam().name << ", from "
                      << (difference.empty() ? "the kept trace (as the program does)"
                                             : "the program's trace at " + difference);
    }
}

INSTANTIATE_TEST_SUITE_P(Pools, DecodedDeterminism,
                         ::testing::Values(DecodingPool{"NoHelpers", 0},
                                           DecodingPool{"FourHelpers", 4}),
                         [](const ::testing::TestParamInfo<DecodingPool>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace

#endif
