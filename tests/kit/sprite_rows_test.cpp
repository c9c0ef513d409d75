/*
 * Builds a scene from a table of sprite rows and checks that each row yields its sprite, placed,
 * scaled and dressed as written. RowsLayer hands kRows to buildRows, which fills the member named
 * by each row, and the one test compares those members with worked-out values.
 */
#include "kit/sprite_rows.h"

#include <gtest/gtest.h>

#include "kit/scene_layer.h"
#include "tests/support/scene_fixture.h"

namespace {

// A scene built from one table that uses every placement, every fit and every modifier.
class RowsLayer : public kit::SceneLayer {
  public:
    const char* className() const override { return "RowsLayer"; }

    eng::Sprite* wall = nullptr;
    eng::Sprite* lid = nullptr;
    eng::Sprite* pot = nullptr;
    eng::Sprite* handle = nullptr;
    eng::Sprite* shadow = nullptr;

  protected:
    // Defined below the table, because kRows needs the complete class for its member pointers and
    // init() needs kRows.
    bool init() override;
};

using namespace kit::row_words;
using S = RowsLayer;
using Row = kit::SpriteRow<RowsLayer>;

// clang-format off
constexpr Row kRows[] = {
       {&S::wall,   "wall",   "BG_1.png", {},         WindowCentre, 1,     Stretch,  0},
       {&S::lid,    "lid",    "Dish.png", {100, 200}, Design,       0.5f,  Min,      4},
       {&S::pot,    "pot",    "Dish.png", {100, 200}, Compress,     1,     Min,      2},
    Row{&S::handle, "handle", "Hand.png", {10, 20},   Raw,          0.9f,  Absolute, 7, &S::pot}.anchored({0, 0.5f}).turned(30).hide(),
    Row{&S::shadow, "shadow", "Dish.png", {0, 0},     Raw,          0.65f, Min,      1}.with(&Row::scaleY, 0.5f).transparent().mirrored(),
};
// clang-format on

bool RowsLayer::init() {
    if (!initKit()) return false;
    buildRows(kRows);
    return true;
}

class SpriteRowsTest : public harness::SceneTest<RowsLayer> {};

// A window 2 wide and 1.5 high against the design: minScale 1.5, and the uniformly scaled
// screen is centred 284 points in.
TEST_F(SpriteRowsTest, EachSpriteIsPlacedScaledAndDressedAsItsRowSays) {
    makeEngine({2272, 960});
    auto layer = kit::SceneLayer::create<RowsLayer>();
    ASSERT_NE(layer, nullptr);

    const std::vector<eng::NodePtr>& built = layer->children();
    // Five rows give four children, because the handle's row names the pot as its parent. The
    // order is that of the rows, not of z: the lid with z 4 comes before the pot with z 2.
    ASSERT_EQ(built.size(), 4u);
    EXPECT_EQ(built[0].get(), layer->wall);
    EXPECT_EQ(built[1].get(), layer->lid);
    EXPECT_EQ(built[2].get(), layer->pot);
    EXPECT_EQ(built[3].get(), layer->shadow);
    ASSERT_EQ(layer->pot->children().size(), 1u);
    EXPECT_EQ(layer->pot->children().front().get(), layer->handle);

    struct Expected {
        eng::Sprite* sprite;
        const char* name;
        eng::Vec2 position;
        float scaleX, scaleY;
        int z;
    };
    // The lid's Design point is scaled per axis, {100 * 2, 200 * 1.5}; the pot's Compress point
    // gives x 100 * 1.5 + 284 = 434. A Min scale is multiplied by 1.5, so the shadow gets 0.65 *
    // 1.5 = 0.975 across and, through its own scaleY, 0.5 * 1.5 = 0.75 up. The handle, Raw and
    // Absolute, keeps its numbers.
    const Expected expected[] = {
        {layer->wall, "wall", {1136, 480}, 2.0f, 1.5f, 0},
        {layer->lid, "lid", {200, 300}, 0.75f, 0.75f, 4},
        {layer->pot, "pot", {434, 300}, 1.5f, 1.5f, 2},
        {layer->handle, "handle", {10, 20}, 0.9f, 0.9f, 7},
        {layer->shadow, "shadow", {0, 0}, 0.975f, 0.75f, 1},
    };
    for (const Expected& e : expected) {
        SCOPED_TRACE(e.name);
        EXPECT_EQ(e.sprite->name(), e.name);
        EXPECT_FLOAT_EQ(e.sprite->position().x, e.position.x);
        EXPECT_FLOAT_EQ(e.sprite->position().y, e.position.y);
        EXPECT_FLOAT_EQ(e.sprite->scaleX(), e.scaleX);
        EXPECT_FLOAT_EQ(e.sprite->scaleY(), e.scaleY);
        EXPECT_EQ(e.sprite->z(), e.z);
    }

    // The modifiers are spread over two rows: the handle has anchor, turn and hiding, the shadow
    // transparency and mirroring.
    EXPECT_EQ(layer->handle->anchor(), (eng::Vec2{0, 0.5f}));
    EXPECT_FLOAT_EQ(layer->handle->rotation(), 30);
    EXPECT_FALSE(layer->handle->visible());
    EXPECT_EQ(layer->shadow->opacity(), 0);
    EXPECT_TRUE(layer->shadow->flipX());
    // What a row does not mention stays as a new sprite has it.
    EXPECT_EQ(layer->pot->anchor(), (eng::Vec2{0.5f, 0.5f}));
    EXPECT_FLOAT_EQ(layer->pot->rotation(), 0);
    EXPECT_TRUE(layer->pot->visible());
    EXPECT_EQ(layer->pot->opacity(), 255);
    EXPECT_FALSE(layer->pot->flipX());
}

}  // namespace
