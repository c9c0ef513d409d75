/*
 * Pins down the edge rules of rectangles and the direction and order of affine maps. Rectangle
 * edges are inclusive, yet a rectangle without positive width and height holds and meets nothing.
 */
#include "engine/geometry.h"

#include <gtest/gtest.h>

namespace {

using eng::Affine;
using eng::Rect;
using eng::Vec2;

TEST(RectTest, ContainsCountsEdgesAndEmptyRectanglesHoldNothing) {
    struct Case {
        const char* what;
        Rect rect;
        Vec2 point;
        bool inside;
    } cases[] = {
        {"centre", {{0, 0}, {10, 20}}, {5, 10}, true},
        {"bottom-left corner", {{0, 0}, {10, 20}}, {0, 0}, true},
        {"top-right corner", {{0, 0}, {10, 20}}, {10, 20}, true},
        {"just right of the edge", {{0, 0}, {10, 20}}, {10.01f, 5}, false},
        {"below", {{0, 0}, {10, 20}}, {5, -0.01f}, false},
        {"zero width, on its line", {{5, 5}, {0, 10}}, {5, 8}, false},
        {"zero height, on its origin", {{5, 5}, {10, 0}}, {5, 5}, false},
        {"negative size", {{5, 5}, {-3, 3}}, {4, 6}, false},
    };
    // The edge and emptiness rules meet in the zero-height row: the point is the rectangle's own
    // origin, so inclusive comparisons alone would accept it.
    for (const Case& c : cases) EXPECT_EQ(c.rect.contains(c.point), c.inside) << c.what;
}

TEST(RectTest, IntersectsCountsTouchingEdgesAndEmptyRectanglesMeetNothing) {
    const Rect box{{0, 0}, {10, 10}};
    struct Case {
        const char* what;
        Rect other;
        bool meets;
    } cases[] = {
        {"overlapping", {{5, 5}, {10, 10}}, true},
        {"sharing the right edge", {{10, 0}, {5, 5}}, true},
        {"sharing a corner only", {{10, 10}, {5, 5}}, true},
        {"a hair apart", {{10.01f, 0}, {5, 5}}, false},
        {"inside", {{2, 2}, {1, 1}}, true},
        {"empty, inside", {{2, 2}, {0, 0}}, false},
        {"flat line through it", {{-5, 5}, {20, 0}}, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(box.intersects(c.other), c.meets) << c.what;
        // Asked both ways round, since the emptiness check has to cover the argument as well as
        // the object itself.
        EXPECT_EQ(c.other.intersects(box), c.meets) << c.what << " (swapped)";
    }
}

TEST(AffineTest, PositiveDegreesTurnClockwiseWithYUp) {
    // With y pointing up, a clockwise quarter turn takes the x axis to the negative y axis.
    const Vec2 p = Affine::rotationClockwise(90).apply({1, 0});
    EXPECT_NEAR(p.x, 0, 1e-6);
    EXPECT_NEAR(p.y, -1, 1e-6);
    const Vec2 q = Affine::rotationClockwise(-90).apply({1, 0});
    EXPECT_NEAR(q.x, 0, 1e-6);
    EXPECT_NEAR(q.y, 1, 1e-6);
}

TEST(AffineTest, ThenAppliesInnerFirstAndInverseUndoesIt) {
    // The scaling runs first: (1, 1) becomes (2, 3), then (12, 23). The opposite order would give
    // (22, 63).
    const Affine m = Affine::scaling(2, 3).then(Affine::translation(10, 20));
    const Vec2 p = m.apply({1, 1});
    EXPECT_FLOAT_EQ(p.x, 12);
    EXPECT_FLOAT_EQ(p.y, 23);
    const Affine r = Affine::rotationClockwise(30).then(m);
    const Vec2 back = r.inverse().apply(r.apply({4, -7}));
    EXPECT_NEAR(back.x, 4, 1e-4);
    EXPECT_NEAR(back.y, -7, 1e-4);
}

TEST(AffineTest, ACollapsedMapSendsEveryPointNowhere) {
    const Vec2 p = Affine::scaling(0, 0).inverse().apply({0, 0});
    // A zero scale has no true inverse. Falling back to the identity or to zeros would give (0,
    // 0), inside this square, so a collapsed node could still be hit. The extra parentheses stop
    // the macro from splitting at the braces' commas.
    EXPECT_FALSE((Rect{{-1, -1}, {2, 2}}.contains(p)));
}

}  // namespace
