/*
 * Checks which line of which course a course map chooses to play on from when the game is in a
 * given state. The test builds a small map of two courses from fixed states, asks placeFor with a
 * state, a starting place and a number of further rows, and compares the answer with a table.
 */
#include "player/course_map.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

// kFlour, kPouring and kSalt share a scene and differ only in their first number, which is enough
// to make them separate rows.
const GameState kMenu{"MainMenu", 0, 0};
const GameState kFlour{"PlayArea", 3, 1};
const GameState kPouring{"PlayArea", 0, 1};
const GameState kSalt{"PlayArea", 5, 1};
const GameState kDish{"PaniPuri", 1, 0};
const GameState kOtherDish{"SevPuri", 1, 0};

CourseMap::Course course(const char* name, std::vector<GameState> before) {
    CourseMap::Course c;
    c.name = name;
    // One default command for each state; the size has to be read before the vector is moved from.
    c.script.commands.resize(before.size());
    c.before = std::move(before);
    return c;
}

// Lines 0..7 of the first course, 0..1 of the second.
CourseMap map() {
    return CourseMap({course("pani", {kMenu, kMenu, kFlour, kFlour, kPouring, kSalt, kSalt, kDish}),
                      course("sev", {kMenu, kOtherDish})});
}

struct Case {
    GameState state;
    CourseMap::Place from;
    int further;
    std::optional<CourseMap::Place> expected;
};

TEST(CourseMap, PlaysOnFromTheFirstLineOfTheNearestRowOfLinesInTheSameState) {
    const Case cases[] = {
        {kFlour, {0, 0}, 0, CourseMap::Place{0, 2}},      // ahead
        {kFlour, {0, 3}, 0, CourseMap::Place{0, 2}},      // inside the row: its first line
        {kFlour, {0, 6}, 0, CourseMap::Place{0, 2}},      // behind, the nearest
        {kMenu, {0, 7}, 0, CourseMap::Place{0, 0}},       // behind, back to the start
        {kOtherDish, {0, 3}, 0, CourseMap::Place{1, 1}},  // only in another course
        {kFlour, {0, 0}, 1, CourseMap::Place{0, 4}},      // a row further on in the scene
        {kFlour, {0, 0}, 2, CourseMap::Place{0, 5}},
        {kSalt, {0, 0}, 3, CourseMap::Place{0, 5}},  // never into another scene
        {{"LevelScreen", 0, 0}, {0, 0}, 0, std::nullopt},
    };
    const CourseMap courses = map();
    for (const Case& c : cases) {
        const std::optional<CourseMap::Place> place = courses.placeFor(c.state, c.from, c.further);
        ASSERT_EQ(place.has_value(), c.expected.has_value()) << c.state.describe();
        // Both are empty here, so there is no place to compare.
        if (!place) continue;
        EXPECT_EQ(place->course, c.expected->course)
            << c.state.describe() << " from " << c.from.line;
        EXPECT_EQ(place->line, c.expected->line) << c.state.describe() << " from " << c.from.line;
    }
}

}  // namespace
