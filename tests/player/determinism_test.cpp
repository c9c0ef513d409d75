// The three play-throughs, played twice each by the built game, give the same trace every
// time, and the trace each gives is the one kept in tests/data/playthrough_digests.txt.
// CHAAT_UPDATE_DIGESTS=1 rewrites that file when the game's behaviour changes on purpose.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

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

TEST(Determinism, EachPlayThroughGivesTheKeptTraceTwice) {
    const bool update = std::getenv("CHAAT_UPDATE_DIGESTS") != nullptr &&
                        std::string(std::getenv("CHAAT_UPDATE_DIGESTS")) == "1";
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

}  // namespace

#endif
