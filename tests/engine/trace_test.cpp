/*
 * Pins down the text of the trace: how numbers are rounded, how an event becomes a line of JSON,
 * and how emit() adds the stage's time and passes the line to the sink.
 */
#include "engine/trace.h"

#include <gtest/gtest.h>

#include <limits>

#include "engine_fixture.h"

namespace {

// Rounding is to the nearest thousandth with trailing zeros dropped: 12.3456 gives 12.346. A tiny
// negative becomes 0 without its sign, and infinity becomes null because JSON has no number for
// it.
TEST(TraceFormatTest, NumbersKeepAtMostThreeDecimals) {
    struct Case {
        double value;
        const char* text;
    } cases[] = {
        {1, "1"},       {0.5, "0.5"},        {12.3456, "12.346"},
        {-0.0001, "0"}, {-2.25, "-2.25"},    {100, "100"},
        {0.0004, "0"},  {1e9, "1000000000"}, {std::numeric_limits<double>::infinity(), "null"},
    };
    for (const Case& c : cases) EXPECT_EQ(eng::formatNumber(c.value), c.text) << c.value;
}

TEST(TraceFormatTest, EventsListTimeThenNameThenFieldsInOrder) {
    const std::string line = eng::TraceEvent("step")
                                 .str("name", "say \"hi\"\n")
                                 .integer("n", -3)
                                 .boolean("ok", true)
                                 .num("x", 2.5)
                                 .raw("list", "[1,2]")
                                 .toJson(1.5);
    // The time keeps three decimals, 1.500, where an ordinary number is trimmed to 2.5. The raw
    // field goes in unquoted, so its caller must pass valid JSON.
    EXPECT_EQ(line,
              "{\"t\":1.500,\"ev\":\"step\",\"name\":\"say \\\"hi\\\"\\n\",\"n\":-3,\"ok\":true,"
              "\"x\":2.5,\"list\":[1,2]}");
    EXPECT_EQ(eng::jsonEscape(std::string("a\\b\x01", 4)), "a\\\\b\\u0001");
}

using TraceTest = EngineTest;

TEST_F(TraceTest, EmitStampsTheStagesClock) {
    std::string written;
    engine->trace().setSink([&written](const std::string& line) { written = line; });
    runner->advance(1.25);
    engine->trace().emit(eng::TraceEvent("mark"));
    EXPECT_EQ(written, "{\"t\":1.250,\"ev\":\"mark\"}");
    // The sink writes to a local string, so it is taken off before that string goes out of scope.
    engine->trace().setSink({});
    EXPECT_FALSE(engine->trace().enabled());
    engine->trace().emit(eng::TraceEvent("unheard"));  // no sink: nothing, no crash
}

}  // namespace
