/*
 * Feeds query strings to readPageOptions and names to plainScriptName, with no browser involved.
 * Where problems are checked, the whole list is compared, so an unexpected extra message fails a
 * case just as a missing one does. The options are then checked one by one, with the failing query
 * or name printed when a loop runs several.
 */
#include "web/page_options.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Problems = std::vector<std::string>;

TEST(PageOptions, TheAddressSetsSeedTraceScriptAndFast) {
    const PageOptionsResult r = readPageOptions(
        "?seed=3&trace=console&script=stretches/launch_to_kitchen_sev_puri.script&fast");
    EXPECT_EQ(r.problems, Problems{});
    EXPECT_EQ(r.options.seed, 3u);
    EXPECT_TRUE(r.options.traceToConsole);
    EXPECT_EQ(r.options.script, "stretches/launch_to_kitchen_sev_puri.script");
    EXPECT_TRUE(r.options.fast);
    EXPECT_EQ(r.options.fastUntilSeconds, std::nullopt);
}

// This query has no leading '?'. The value 118 must both turn `fast` on and land in
// fastUntilSeconds, which a bare `fast` leaves unset.
TEST(PageOptions, FastForSomeSecondsPlaysPacedFromThen) {
    const PageOptionsResult r = readPageOptions("script=sev_puri.script&fast=118");
    EXPECT_EQ(r.problems, Problems{});
    EXPECT_TRUE(r.options.fast);
    EXPECT_EQ(r.options.fastUntilSeconds, 118u);
}

// None of the three holds an option: one leading '?' is dropped and the empty pieces around '&'
// are skipped, not reported as unknown names. What is left are the defaults of PageOptions.
TEST(PageOptions, AnEmptyAddressIsAPersonPlaying) {
    for (const char* query : {"", "?", "?&&"}) {
        const PageOptionsResult r = readPageOptions(query);
        EXPECT_EQ(r.problems, Problems{}) << query;
        EXPECT_EQ(r.options.seed, 1u) << query;
        EXPECT_FALSE(r.options.traceToConsole) << query;
        EXPECT_EQ(r.options.script, "") << query;
        EXPECT_FALSE(r.options.fast) << query;
    }
}

// %69 is 'i', so the name reads `script`. %2F is '/', and the value passes only because it is
// decoded before the name check, which refuses '%'.
TEST(PageOptions, PercentEncodedNamesAndValuesAreDecoded) {
    const PageOptionsResult r = readPageOptions("scr%69pt=stretches%2Fpick_sev_puri.script");
    EXPECT_EQ(r.problems, Problems{});
    EXPECT_EQ(r.options.script, "stretches/pick_sev_puri.script");
}

// The message quotes decoded text, except for a bad percent sign, where the raw pair is quoted
// because decoding failed.
struct BadCase {
    const char* query;
    const char* problem;
};

// Each wrong option is named and left out; the ones around it still count.
TEST(PageOptions, WrongOptionsAreNamedAndLeftOut) {
    // 4294967296 is 2^32, one more than a 32-bit seed can hold.
    const BadCase cases[] = {
        {"seed=-1", "bad seed '-1'"},
        {"seed=x", "bad seed 'x'"},
        {"seed=4294967296", "bad seed '4294967296'"},
        {"seed=", "bad seed ''"},
        {"trace=trace.jsonl", "trace can only go to the console, not 'trace.jsonl'"},
        {"script=../secret.script",
         "script needs a plain name under the scripts folder, not '../secret.script'"},
        {"fast=no", "fast takes whole seconds of the game's time, not 'no'"},
        {"fast=1.5", "fast takes whole seconds of the game's time, not '1.5'"},
        {"fast=-3", "fast takes whole seconds of the game's time, not '-3'"},
        {"size=100x100", "unknown option 'size'"},
        {"seed=%zz", "bad percent sign in 'seed=%zz'"},
        {"seed=5%", "bad percent sign in 'seed=5%'"},
    };
    for (const BadCase& c : cases) {
        // The wrong option sits between two good ones: `trace` shows that what came before is
        // kept, `script` that reading goes on afterwards.
        const PageOptionsResult r =
            readPageOptions(std::string("trace=console&") + c.query + "&script=quick.script");
        EXPECT_EQ(r.problems, Problems{c.problem}) << c.query;
        EXPECT_EQ(r.options.seed, 1u) << c.query;
        EXPECT_TRUE(r.options.traceToConsole) << c.query;
        EXPECT_EQ(r.options.script, "quick.script") << c.query;
    }
}

// `fast=30` is a valid number, so here the limit must be cleared again along with the flag.
TEST(PageOptions, FastWithoutAScriptIsNamedAndIgnored) {
    for (const char* query : {"fast", "fast=30"}) {
        const PageOptionsResult r = readPageOptions(query);
        EXPECT_EQ(r.problems, Problems{"fast only applies to a script"}) << query;
        EXPECT_FALSE(r.options.fast) << query;
        EXPECT_EQ(r.options.fastUntilSeconds, std::nullopt) << query;
    }
}

TEST(PageOptions, OnlyPlainNamesUnderTheScriptsFolderAreScripts) {
    for (const char* name :
         {"quick.script", "stretches/front_screens.script", "a/b/c-d_e.1.script", "UPPER.script"}) {
        EXPECT_TRUE(plainScriptName(name)) << name;
    }
    // '.script' has nothing before its ending, 'a//x.script' has an empty part, and
    // '%2e%2e/x.script' fails on its '%', since plainScriptName decodes nothing itself.
    for (const char* name :
         {"", ".script", "x.scripts", "x.txt", "../x.script", "stretches/../x.script", "./x.script",
          "/x.script", "a//x.script", "a/.hidden.script", "x.script/", "http://host/x.script",
          "a\\x.script", "x y.script", "x?.script", "%2e%2e/x.script"}) {
        EXPECT_FALSE(plainScriptName(name)) << name;
    }
    // Decodes to '../x.script', whose first part starts with '.'.
    const PageOptionsResult decoded = readPageOptions("script=%2e%2e%2Fx.script");
    EXPECT_EQ(decoded.options.script, "") << "an encoded way out of the folder is no way out";
}

}  // namespace
