/*
 * Checks the geometry and the tree rules of nodes: bounding boxes, conversion between spaces, draw
 * order and removal. Boxes are given in the parent's space, while toWorldSpace and toNodeSpace go
 * through every ancestor. Nodes are owned by shared pointers that move into the parent, so the
 * tests go on with the raw pointer add returns, valid while something still owns the node.
 */
#include "engine/node.h"

#include <gtest/gtest.h>

#include "engine_fixture.h"

namespace {

using eng::Rect;
using eng::Vec2;

// Rotation goes through floating point, so edges are compared within a thousandth and not exactly.
void expectRect(const Rect& got, const Rect& want, const char* what) {
    EXPECT_NEAR(got.minX(), want.minX(), 1e-3) << what;
    EXPECT_NEAR(got.minY(), want.minY(), 1e-3) << what;
    EXPECT_NEAR(got.size.width, want.size.width, 1e-3) << what;
    EXPECT_NEAR(got.size.height, want.size.height, 1e-3) << what;
}

using NodeTest = EngineTest;

// Each node is 20 x 40 at (100, 200). Centred, its corner is (100 - 10, 200 - 20) = (90, 180). A
// negative scale moves the box to the other side of the anchor, x from 80 to 100, with its width
// still positive. A clockwise quarter turn about the corner sends the top to the right and the
// right side down, so the box spans x 100 to 140 and y 180 to 200.
TEST_F(NodeTest, BoundingBoxFollowsAnchorScaleRotationButNotFlip) {
    struct Case {
        const char* what;
        Vec2 anchor;
        float sx, sy, degrees;
        bool flip;
        Rect box;
    } cases[] = {
        {"centred", {0.5f, 0.5f}, 1, 1, 0, false, {{90, 180}, {20, 40}}},
        {"bottom-left anchor", {0, 0}, 1, 1, 0, false, {{100, 200}, {20, 40}}},
        {"scaled per axis", {0.5f, 0.5f}, 2, 0.5f, 0, false, {{80, 190}, {40, 20}}},
        {"mirrored scale", {0, 0}, -1, 1, 0, false, {{80, 200}, {20, 40}}},
        {"quarter turn", {0.5f, 0.5f}, 1, 1, 90, false, {{80, 190}, {40, 20}}},
        {"quarter turn about the corner", {0, 0}, 1, 1, 90, false, {{100, 180}, {40, 20}}},
        {"flipped draws mirrored only", {0, 0}, 1, 1, 0, true, {{100, 200}, {20, 40}}},
        {"shrunk away", {0.5f, 0.5f}, 0, 0, 0, false, {{100, 200}, {0, 0}}},
    };
    for (const Case& c : cases) {
        eng::Node* n = addBox({20, 40});
        n->setPosition(100, 200);
        n->setAnchor(c.anchor);
        n->setScale(c.sx, c.sy);
        n->setRotation(c.degrees);
        n->setFlipX(c.flip);
        expectRect(n->boundingBox(), c.box, c.what);
    }
}

TEST_F(NodeTest, ANodeShrunkToNothingCannotBeHit) {
    eng::Node* n = addBox({20, 20});
    n->setPosition(50, 50);
    n->setScale(0);
    // The box is a point exactly at the tested position, so contains must refuse an empty box even
    // there.
    EXPECT_FALSE(n->boundingBox().contains({50, 50}));
}

TEST_F(NodeTest, NestedNodesConvertBetweenWindowAndOwnSpace) {
    eng::Node* parent = addBox({100, 100});
    parent->setPosition(200, 100);
    parent->setScale(2);
    auto child = std::make_shared<eng::Node>();
    child->setContentSize({10, 10});
    child->setAnchor({0, 0});
    child->setPosition(60, 50);  // parent's own coordinates from its bottom-left corner
    child->setRotation(90);
    eng::Node* c = parent->add(std::move(child));

    // Parent's bottom-left corner sits at (100, 0) in the window; the child's at (220, 100).
    const Vec2 corner = c->toWorldSpace({0, 0});
    EXPECT_NEAR(corner.x, 220, 1e-3);
    EXPECT_NEAR(corner.y, 100, 1e-3);
    // Turned clockwise, the child's top edge points right: its local (0, 10) lands right.
    const Vec2 top = c->toWorldSpace({0, 10});
    EXPECT_NEAR(top.x, 240, 1e-3);
    EXPECT_NEAR(top.y, 100, 1e-3);
    const Vec2 back = c->toNodeSpace({240, 100});
    EXPECT_NEAR(back.x, 0, 1e-3);
    EXPECT_NEAR(back.y, 10, 1e-3);
    // The parent's scale plays no part here. Turned clockwise about (60, 50), the child reaches
    // right to 70 and down to 40.
    expectRect(c->boundingBox(), {{60, 40}, {10, 10}}, "box in the parent's space");
}

TEST_F(NodeTest, DrawOrderSortsByZAndKeepsInsertionOrderOnTies) {
    eng::Node* a = addBox();
    eng::Node* b = addBox();
    eng::Node* c = addBox();
    eng::Node* d = addBox();
    c->setZ(-1);
    a->setZ(2);
    b->setZ(2);  // re-z'd later, still after a
    // d keeps its default z, which lies between -1 and 2.
    const std::vector<eng::Node*> want{c, d, a, b};
    EXPECT_EQ(scene->childrenInDrawOrder(), want);
}

TEST_F(NodeTest, LayersHaveTheSizeTheyAreMadeWithAnchoredAtTheOrigin) {
    auto layer = std::make_shared<eng::Layer>(eng::Size{2272, 640});
    EXPECT_EQ(layer->contentSize(), (eng::Size{2272, 640}));
    // With the centred anchor of a plain node, this box would start at (-1136, -320).
    expectRect(layer->boundingBox(), {{0, 0}, {2272, 640}}, "layer box");
}

TEST_F(NodeTest, RemovedNodesLeaveTheRunningTreeAndFindByNameSearchesDeep) {
    eng::Node* parent = addBox();
    auto child = std::make_shared<eng::Node>();
    child->setName("deep");
    eng::Node* c = parent->add(std::move(child));
    EXPECT_EQ(scene->findByName("deep"), c);
    EXPECT_TRUE(c->isRunning());
    // The parent held the owning pointer, so without this one the node could be destroyed on
    // removal and the checks through c would read freed memory.
    auto keep = c->shared_from_this();
    c->removeFromParent();
    EXPECT_EQ(c->parent(), nullptr);
    EXPECT_FALSE(c->isRunning());
    EXPECT_EQ(scene->findByName("deep"), nullptr);
}

}  // namespace
