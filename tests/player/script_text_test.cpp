/*
 * Checks parseDecimal, which takes a whole string as a plain decimal or refuses it. Accepted texts
 * must give the exact double, and refused ones must leave the output as it was.
 */
#include "player/script_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

struct DecimalCase {
    std::string text;
    double value;
};

TEST(ScriptText, DecimalsReadAsWritten) {
    const DecimalCase cases[] = {
        {"12", 12.0},
        {"-3.5", -3.5},
        {".25", 0.25},
        {"-.5", -0.5},
        {"5.", 5.0},
        {"00012.50", 12.5},
        {"0.1", 0.1},  // the double nearest to a tenth, as any correct reader gives it
        {"2.017", 2.017},
        {"-0", -0.0},
        {"0.000", 0.0},
        {"1" + std::string(308, '0'), 1e308},
        {"0." + std::string(310, '0') + "1", 1e-311},  // tiny, but not zero
    };
    for (const DecimalCase& c : cases) {
        // A value that none of the cases gives, so a result that was not written shows up.
        double got = -1234.0;
        ASSERT_TRUE(script::parseDecimal(c.text, got)) << c.text;
        EXPECT_EQ(got, c.value) << c.text;
        // -0.0 and 0.0 are equal under ==, so the sign is compared separately.
        EXPECT_EQ(std::signbit(got), std::signbit(c.value)) << c.text;
    }
}

TEST(ScriptText, AnythingButAPlainDecimalIsRefused) {
    const std::string cases[] = {
        "",
        ".",
        "-",
        "-.",
        "+1",
        "--1",
        "1-2",
        "1.2.3",
        "1e3",
        "0x10",
        "inf",
        "nan",
        " 1",
        "1,5",
        std::string(400, '9'),               // beyond the largest double
        "0." + std::string(400, '0') + "1",  // reads as zero although it is not
    };
    for (const std::string& text : cases) {
        double got = -1234.0;
        EXPECT_FALSE(script::parseDecimal(text, got)) << "'" << text << "'";
        // A refusal must not write to the output, so a caller can keep a default there.
        EXPECT_EQ(got, -1234.0) << "'" << text << "' changed the result";
    }
}

}  // namespace
