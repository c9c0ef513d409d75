// Drawing only what shows, opaque rows without blending, and no clear or picture under what a
// later opaque picture fills, draws the very picture that drawing everything whole and blended
// after a clear draws.
#include <functional>
#include <string>

#include "engine/color.h"
#include "engine/grid_container.h"
#include "engine/platform/sdl/sdl_renderer.h"
#include "engine/sprite.h"
#include "tests/support/offscreen_fixture.h"

namespace {

// The most any channel, alpha included, may differ: rounding the texture coordinates of a
// part may move a filtered sample by a hair.
constexpr int kTolerance = 1;

// The largest difference in any one channel and the first pixel that has it; `most` stays 0 for
// equal pictures.
struct Difference {
    int most = 0;
    int x = 0, y = 0;  // where, from the top-left
};

// Walks the first picture's size and indexes the second with the same offsets, so the second must
// be at least as large. A strict comparison keeps the earliest pixel among equals, row by row from
// the top.
Difference compare(const eng::Image& a, const eng::Image& b) {
    Difference d;
    for (int y = 0; y < a.height; ++y) {
        for (int x = 0; x < a.width; ++x) {
            const std::size_t i = (static_cast<std::size_t>(y) * a.width + x) * 4;
            for (int c = 0; c < 4; ++c) {
                const int off = std::abs(int(a.rgba[i + c]) - int(b.rgba[i + c]));
                if (off > d.most) d = {off, x, y};
            }
        }
    }
    return d;
}

class FillSavings : public OffscreenScene {
  protected:
    void SetUp() override {
        OffscreenScene::SetUp();
        // A fatal failure in the base class's SetUp only returns from that function, so without
        // this check the lines below would go on without a renderer.
        if (HasFatalFailure()) return;
        sdl_ = static_cast<eng::SdlRenderer*>(renderer_);
        // Colours that change from pixel to pixel, so that a sample taken from the wrong
        // place shows.
        writePicture("background.png", kWidth, kHeight, [](int x, int y) {
            // Opaque in every row, so it can stand in for the clear. Blue wraps around at 256,
            // which makes neighbouring pixels differ sharply.
            return eng::Color{static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y * 2),
                              static_cast<std::uint8_t>(x * 7 + y * 3), 255};
        });
        // A table: ten transparent rows, a soft one, then opaque rows to the bottom.
        writePicture("table.png", 64, 40, [](int x, int y) {
            // The soft row's alpha runs from 40 to 40 + 63 * 3 = 229, short of 255, so that row
            // never counts as opaque.
            const auto a = static_cast<std::uint8_t>(y < 10 ? 0 : y == 10 ? 40 + x * 3 : 255);
            return eng::Color{static_cast<std::uint8_t>(x * 4), static_cast<std::uint8_t>(255 - y),
                              static_cast<std::uint8_t>((x ^ y) * 5), a};
        });
        // A soft disc in transparent margins.
        writePicture("disc.png", 30, 30, [](int x, int y) {
            // Around (16, 14): opaque within 7 pixels, alpha 120 out to 10, nothing beyond. No row
            // is opaque across its width, so the disc has to be blended whole.
            const int r2 = (x - 16) * (x - 16) + (y - 14) * (y - 14);
            const auto a = static_cast<std::uint8_t>(r2 < 49 ? 255 : r2 < 100 ? 120 : 0);
            return eng::Color{200, static_cast<std::uint8_t>(x * 8), 40, a};
        });
    }

  public:
    // Public because the cases' builders are lambdas outside the class and reach it through a
    // reference. The position is in the parent's coordinates.
    eng::Sprite* add(eng::Node& parent, const std::string& file, float x, float y) {
        auto* sprite = parent.add(eng::Sprite::create(eng::textures(), file));
        sprite->setPosition(x, y);
        return sprite;
    }

    // Centred, at the window's own size, it covers the window exactly unless a case moves it.
    eng::Sprite* addBackground() {
        return add(*scene_, "background.png", kWidth / 2.0f, kHeight / 2.0f);
    }

  protected:
    // The frame as drawn with and without the savings.
    Difference bothWays() {
        // The stage moves on once, before either picture is taken, so both show the same state and
        // can differ only through the savings.
        engine_->stage().frame();
        sdl_->setFillSavings(false);
        const eng::Image plain = renderer_->readFrame();
        sdl_->setFillSavings(true);
        const eng::Image spared = renderer_->readFrame();
        EXPECT_EQ(plain.width, kWidth);
        EXPECT_EQ(spared.width, kWidth);
        // 255 lies far beyond the tolerance, so pictures that cannot be compared fail the case.
        if (plain.width != spared.width || plain.empty()) return {255, 0, 0};
        return compare(plain, spared);
    }

    eng::SdlRenderer* sdl_ = nullptr;
};

// Builds one scene for the comparison, starting from an empty scene of the window's size.
struct Case {
    const char* what;
    std::function<void(FillSavings&, eng::Scene&)> build;
};

TEST_F(FillSavings, EveryWayAPictureIsDrawnLooksTheSame) {
    using S = eng::Scene;
    const Case cases[] = {
        {"a table on the background",
         [](FillSavings& f, S& s) {
             f.addBackground();
             f.add(s, "table.png", 100, 20);
         }},
        {"magnified past the window's edges",
         [](FillSavings& f, S& s) {
             f.addBackground();
             // 64 x 40 grows to about 275 x 172 around (90, 30) and sticks out past all four edges
             // of the window.
             f.add(s, "table.png", 90, 30)->setScale(4.3f);
         }},
        {"shrunk",
         [](FillSavings& f, S& s) {
             f.addBackground();
             f.add(s, "table.png", 60, 50)->setScale(0.37f, 0.6f);
         }},
        {"turned",
         [](FillSavings& f, S& s) {
             f.addBackground();
             auto* t = f.add(s, "table.png", 100, 50);
             t->setScale(2.0f);
             // At 30 degrees the edges between the table's parts no longer run along rows of the
             // window's pixels.
             t->setRotation(30);
         }},
        {"mirrored, turned upside down",
         [](FillSavings& f, S& s) {
             f.addBackground();
             auto* t = f.add(s, "table.png", 100, 50);
             t->setScale(3.1f, 2.0f);
             t->setFlipX(true);
             // Half a turn puts the opaque rows at the top and the soft one below them, while the
             // flip swaps left and right.
             t->setRotation(180);
         }},
        {"faded and tinted in a faded parent",
         [](FillSavings& f, S& s) {
             // Opaque pixels drawn at opacity 200 let what is beneath show, so this background
             // does not make the clear needless.
             f.addBackground()->setOpacity(200);
             auto* parent = s.addChild(std::make_shared<eng::Node>());
             parent->setOpacity(180);
             auto* t = f.add(*parent, "table.png", 100, 40);
             t->setScale(3.0f);
             t->setColor({255, 128, 64, 255});
         }},
        {"a background that leaves a strip bare",
         [](FillSavings& f, S&) { f.addBackground()->setPosition(107, 53); }},
        {"soft discs under and over a table that spans the window",
         [](FillSavings& f, S& s) {
             f.addBackground();
             f.add(s, "disc.png", 40, 25)->setScale(2.0f);
             // 224 wide and 60 high, it spans the window, and its opaque rows reach from the
             // bottom to about 43. The first disc reaches 55, so it is partly hidden and partly
             // seen through the table's transparent rows.
             f.add(s, "table.png", 100, 30)->setScale(3.5f, 1.5f);
             f.add(s, "disc.png", 150, 25)->setScale(1.5f);
         }},
        {"a scene fitted between bars, its pictures reaching past them",
         [](FillSavings& f, S& s) {
             // A square scene in a window twice as wide as high leaves a bar on each side, while
             // both pictures are wider than the scene.
             s.setContentSize({100, 100});
             f.addBackground()->setPosition(50, 50);
             f.add(s, "table.png", 50, 30)->setScale(4.0f, 1.5f);
         }},
        {"a table rippling",
         [](FillSavings& f, S& s) {
             f.addBackground();
             auto grid = eng::GridContainer::create();
             f.add(*grid, "table.png", 100, 30)->setScale(3.0f, 1.5f);
             eng::GridContainer::Waves waves;
             // The grid bends the table as it is drawn, so its rows need not lie where the flat
             // picture has them.
             waves.active = true;
             waves.gridX = 10;
             waves.gridY = 5;
             waves.waves = 1;
             waves.amplitude = 8;
             waves.progress = 0.3f;
             grid->setWavesState(waves);
             s.addChild(grid);
             // An unbent table over the lower part of the rippling one, so opaque rows also lie
             // above a bent picture.
             f.add(s, "table.png", 100, 10)->setScale(3.5f, 1.0f);
         }},
    };
    for (const Case& c : cases) {
        scene_->removeAllChildren();
        // Set anew for each case, because the one with bars makes the scene smaller.
        scene_->setContentSize({kWidth, kHeight});
        c.build(*this, *scene_);
        const Difference d = bothWays();
        // The position goes into the message, so that a failure can be traced to a part's edge.
        EXPECT_LE(d.most, kTolerance) << c.what << ": off by " << d.most << " at (" << d.x << ", "
                                      << d.y << ") from the top-left";
    }
}

// The window's own pixels, as the last frame left them before it was shown.
eng::Image windowPixels(eng::SdlRenderer& renderer) {
    // Call it after drawFrame and before the window is shown, since what the back buffer holds
    // after presenting is undefined.
    eng::Image image;
    image.width = renderer.outputWidth();
    image.height = renderer.outputHeight();
    // Sized for four bytes a pixel before SDL writes into it. If the read failed, the zeros would
    // remain, and their alpha of 0 would fail a check for opaque black.
    image.rgba.assign(static_cast<std::size_t>(image.width) * image.height * 4, 0);
    SDL_RenderReadPixels(renderer.sdlRenderer(), nullptr, SDL_PIXELFORMAT_RGBA32, image.rgba.data(),
                         image.width * 4);
    return image;
}

TEST_F(FillSavings, TheWindowIsClearedWhereNoOpaquePictureCoversIt) {
    eng::Sprite* bg = addBackground();
    const auto frameInWindow = [&] {
        // Draws directly instead of running a stage frame, so that the pixels can be read before
        // they are shown.
        sdl_->setRootTransform(engine_->stage().sceneToView());
        sdl_->drawFrame(*scene_);
        return windowPixels(*sdl_);
    };
    // Leaves the background all over the window, so that the second frame has something to clear
    // away.
    frameInWindow();
    bg->setPosition(kWidth / 2.0f + 10, kHeight / 2.0f);
    const eng::Image frame = frameInWindow();
    // Read from the top-left: the ten columns on the left are bare.
    const eng::Color bare = pixelAt(frame, 4, kHeight / 2);
    // No tolerance, alpha included: a cleared pixel is exactly opaque black, while the background
    // left from the first frame would have a green of about 100 here.
    EXPECT_TRUE(near(bare, {0, 0, 0, 255}, 0, true)) << "the last frame's picture shows through";
}

}  // namespace
