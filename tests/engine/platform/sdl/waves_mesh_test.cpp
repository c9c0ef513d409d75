/*
 * Checks the mesh that carries a container's picture through its ripples, from the numbers alone
 * and with no renderer. Each test fills in a wave state, builds a mesh for an area and looks at
 * the counts or at chosen vertices, whose order runs from the bottom left corner to the top right.
 */
#include "engine/platform/sdl/waves_mesh.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using eng::GridContainer;

TEST(WavesMesh, CoversTheAreaWithTheGridsVerticesAndTriangles) {
    GridContainer::Waves w;
    w.active = true;
    w.gridX = 15;
    w.gridY = 10;
    const auto mesh = eng::buildWavesMesh(w, {1136, 640});
    // A grid of 15 by 10 cells has one more vertex than cells each way, and each cell is two
    // triangles of three indices: 176 vertices, 900 indices.
    ASSERT_EQ(mesh.positions.size(), 16u * 11u);
    ASSERT_EQ(mesh.texCoords.size(), mesh.positions.size());
    EXPECT_EQ(mesh.indices.size(), 15u * 10u * 6u);
    // No amplitude: the grid lies flat, texture top (v = 0) at the top edge (y = height).
    EXPECT_FLOAT_EQ(mesh.positions.back().x, 1136);
    EXPECT_FLOAT_EQ(mesh.positions.back().y, 640);
    EXPECT_FLOAT_EQ(mesh.texCoords.back().y, 0);
    EXPECT_FLOAT_EQ(mesh.texCoords.front().y, 1);
}

TEST(WavesMesh, CrestsPushOutwardsTroughsInwardsAndTheCentreStays) {
    GridContainer::Waves w;
    w.active = true;
    // Two cells each way give 3 x 3 vertices, so index 4 is the middle one, at (200, 200).
    w.gridX = 2;
    w.gridY = 2;
    w.waves = 1;
    w.amplitude = 40;
    const eng::Size area{400, 400};
    // Phase such that the corner (0, 0) sits on a crest: sin(phase) = 1.
    w.progress = 0.25f;
    auto mesh = eng::buildWavesMesh(w, area);
    EXPECT_LT(mesh.positions[0].x, 0) << "a crest at the corner moves away from the centre";
    EXPECT_LT(mesh.positions[0].y, 0);
    EXPECT_NEAR(mesh.positions[4].x, 200, 1e-3) << "the centre vertex does not move";
    EXPECT_NEAR(mesh.positions[4].y, 200, 1e-3);
    w.progress = 0.75f;
    mesh = eng::buildWavesMesh(w, area);
    EXPECT_GT(mesh.positions[0].x, 0) << "a trough pulls the corner in";
}

TEST(WavesMesh, InUnitsOfTwoPixelsOverTwiceTheAreaTheMeshIsTheSameTwiceAsLarge) {
    GridContainer::Waves w;
    w.active = true;
    w.gridX = 15;
    w.gridY = 10;
    w.waves = 8;
    w.amplitude = 7;
    w.progress = 0.3f;
    const auto small = eng::buildWavesMesh(w, {1136, 640});
    w.unit = 2;
    const auto large = eng::buildWavesMesh(w, {2272, 1280});
    ASSERT_EQ(large.positions.size(), small.positions.size());
    for (std::size_t i = 0; i < small.positions.size(); ++i) {
        EXPECT_NEAR(large.positions[i].x, 2 * small.positions[i].x, 1e-2) << "vertex " << i;
        EXPECT_NEAR(large.positions[i].y, 2 * small.positions[i].y, 1e-2) << "vertex " << i;
    }
    EXPECT_GT(std::abs(small.positions[0].x), 1.0f) << "the ripples move the corner";
}

TEST(WavesMesh, AbsurdGridSizesAreClamped) {
    // Zero and negative counts become one cell, hence 6 indices; 1 << 30 columns must come down to
    // 256 or fewer, or the mesh would run to two billion vertices.
    GridContainer::Waves w;
    w.gridX = 0;
    w.gridY = -3;
    EXPECT_EQ(eng::buildWavesMesh(w, {10, 10}).indices.size(), 6u);
    w.gridX = 1 << 30;
    w.gridY = 1;
    EXPECT_LE(eng::buildWavesMesh(w, {10, 10}).positions.size(), 2u * 257u);
}

}  // namespace
