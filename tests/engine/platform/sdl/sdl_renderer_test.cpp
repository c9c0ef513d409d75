/*
 * Builds small scenes, draws them offscreen and probes single pixels of the frame read back. The
 * fixture supplies the scene, the renderer and a folder of assets; each test writes its pictures
 * there, places nodes that load them by name, calls drawFrame() and compares colours at chosen
 * points. Between them the tests cover transforms, drawing order, hidden and missing pictures,
 * text, screenshots and the clipping of a scene that is narrower than the view.
 */
#include "engine/platform/sdl/sdl_renderer.h"

#include <functional>

#include "engine/grid_container.h"
#include "engine/label.h"
#include "engine/sprite.h"
#include "tests/support/offscreen_fixture.h"

namespace {

constexpr eng::Color kRed{255, 0, 0, 255};
constexpr eng::Color kBlue{0, 0, 255, 255};
constexpr eng::Color kGreen{0, 255, 0, 255};
constexpr eng::Color kYellow{255, 255, 0, 255};
constexpr eng::Color kBlack{0, 0, 0, 255};
constexpr eng::Color kHalfRed{128, 0, 0, 255};
constexpr eng::Color kHalfBlue{0, 0, 128, 255};
// Pictures are filtered linearly; probes stay a few pixels off every edge.
constexpr int kTolerance = 12;

using SpriteDrawing = OffscreenScene;

// A point of the frame in the scene's own direction, y upwards, and the colour expected there.
struct Probe {
    int x, y;
    eng::Color color;
};

TEST_F(SpriteDrawing, PicturesLandWhereTheirTransformsSay) {
    // 40 x 20: red left half, blue right half.
    writePicture("halves.png", 40, 20, [](int x, int) { return x < 20 ? kRed : kBlue; });
    // Worked from the 40 x 20 picture. Centred on (100, 50) it covers 80..120 by 40..60, so x 75
    // and y 65 are outside. A quarter turn makes that 90..110 by 30..70. Scaled by 2 and 0.5 from
    // its corner at (10, 10) it covers 10..90 by 10..20, and the colours meet at x 50. In the
    // half-turned parent the offset of 20 points left, so the picture covers 60..100 with its red
    // half on the right. Opacity 128 over black leaves about 128 of a full channel.
    const struct {
        const char* what;
        std::function<void(eng::Scene&)> build;
        std::vector<Probe> probes;
    } cases[] = {
        {"centred on its position",
         [](eng::Scene& s) {
             s.addChild(eng::Sprite::create(eng::textures(), "halves.png"))->setPosition(100, 50);
         },
         {{90, 50, kRed}, {110, 50, kBlue}, {75, 50, kBlack}, {100, 65, kBlack}}},
        {"turned a quarter clockwise, mirrored and half transparent",
         [](eng::Scene& s) {
             auto* sprite = s.addChild(eng::Sprite::create(eng::textures(), "halves.png"));
             sprite->setPosition(100, 50);
             sprite->setRotation(90);
             sprite->setFlipX(true);
             sprite->setOpacity(128);
         },
         // The mirrored right half is red, and a clockwise quarter turn puts it below.
         {{100, 40, kHalfRed},
          {100, 60, kHalfBlue},
          {85, 50, kBlack},
          {100, 25, kBlack},
          {100, 75, kBlack}}},
        {"anchored at its corner and stretched on one axis",
         [](eng::Scene& s) {
             auto* sprite = s.addChild(eng::Sprite::create(eng::textures(), "halves.png"));
             sprite->setAnchor({0, 0});
             sprite->setPosition(10, 10);
             sprite->setScale(2.0f, 0.5f);
         },
         {{30, 15, kRed}, {70, 15, kBlue}, {95, 15, kBlack}, {30, 25, kBlack}}},
        {"inside a half-turned, half-faded parent",
         [](eng::Scene& s) {
             auto* parent = s.addChild(std::make_shared<eng::Node>());
             parent->setPosition(100, 50);
             parent->setRotation(180);
             parent->setOpacity(128);
             parent->addChild(eng::Sprite::create(eng::textures(), "halves.png"))
                 ->setPosition(20, 0);
         },
         {{70, 50, kHalfBlue}, {90, 50, kHalfRed}, {110, 50, kBlack}}},
    };
    for (const auto& c : cases) {
        // The scene lives through all the cases; a picture left from the last one would light the
        // points that must be black.
        scene_->removeAllChildren();
        c.build(*scene_);
        const eng::Image frame = drawFrame();
        // Stops the test if no frame of the right size came back, before any pixel is looked up in
        // it.
        ASSERT_EQ(frame.width, kWidth);
        for (const Probe& p : c.probes) {
            EXPECT_TRUE(near(pixelAt(frame, p.x, p.y), p.color, kTolerance))
                << c.what << " at (" << p.x << ", " << p.y << ")";
        }
    }
}

// Blue with z 1 is added before green with z -1, so drawing in the order of adding would fail.
TEST_F(SpriteDrawing, ChildrenDrawInZOrderWithNegativeZBehindTheirParent) {
    writeFilled("red.png", 40, 40, kRed);
    writeFilled("green.png", 20, 20, kGreen);
    writeFilled("blue.png", 20, 20, kBlue);
    writeFilled("yellow.png", 20, 20, kYellow);
    writeFilled("white.png", 20, 20, eng::kWhite);
    auto* parent = scene_->addChild(eng::Sprite::create(eng::textures(), "red.png"));
    parent->setPosition(100, 50);  // covers 80..120 x 30..70
    // Children are placed from the parent's lower left corner, here (80, 30). So (40, 20) puts
    // blue's centre at (120, 50), half over the parent and half beside it, and green at (0, 20)
    // straddles the left edge in the same way.
    parent->addChild(eng::Sprite::create(eng::textures(), "blue.png"), 1)->setPosition(40, 20);
    parent->addChild(eng::Sprite::create(eng::textures(), "green.png"), -1)->setPosition(0, 20);
    parent->addChild(eng::Sprite::create(eng::textures(), "yellow.png"), 2)->setPosition(20, 10);
    // White covers y 40..60 and yellow 30..50. They share 40..50, which the probe at y 45 tests,
    // while y 35 lies in yellow alone.
    parent->addChild(eng::Sprite::create(eng::textures(), "white.png"), 2)->setPosition(20, 20);

    const eng::Image frame = drawFrame();
    const Probe probes[] = {
        {75, 50, kGreen},   {85, 50, kRed},          // behind the parent where they overlap
        {115, 50, kBlue},   {125, 50, kBlue},        // in front of it
        {100, 35, kYellow}, {100, 45, eng::kWhite},  // equal z: the later one on top
    };
    for (const Probe& p : probes) {
        EXPECT_TRUE(near(pixelAt(frame, p.x, p.y), p.color, kTolerance))
            << "at (" << p.x << ", " << p.y << ")";
    }
}

TEST_F(SpriteDrawing, HiddenNodesAndMissingPicturesDrawNothing) {
    writeFilled("red.png", 40, 40, kRed);
    auto* hidden = scene_->addChild(eng::Sprite::create(eng::textures(), "red.png"));
    hidden->setPosition(50, 50);
    hidden->setVisible(false);
    // A sprite whose picture is missing is still a node that can be added and placed; it just
    // leaves no mark.
    scene_->addChild(eng::Sprite::create(eng::textures(), "absent.png"))->setPosition(150, 50);
    const eng::Image frame = drawFrame();
    // No tolerance here: the background must be untouched, not merely dark.
    EXPECT_TRUE(near(pixelAt(frame, 50, 50), kBlack, 0));
    EXPECT_TRUE(near(pixelAt(frame, 150, 50), kBlack, 0));
}

// Counts pixels whose red channel is lit, and whether any other channel is.
struct Lit {
    // The limits start crossed, so the first lit pixel sets both; with nothing lit, maxX stays
    // below minX.
    int red = 0, other = 0, minX = 1 << 30, maxX = -1;
};
Lit litPixels(const eng::Image& frame) {
    Lit lit;
    for (int y = 0; y < frame.height; ++y) {
        for (int x = 0; x < frame.width; ++x) {
            const eng::Color c = pixelAt(frame, x, y);
            if (c.g > 40 || c.b > 40) ++lit.other;
            // The threshold leaves out the faint pixels at the edges of letters, so the extent
            // found is that of solid text.
            if (c.r > 100) {
                ++lit.red;
                lit.minX = std::min(lit.minX, x);
                lit.maxX = std::max(lit.maxX, x);
            }
        }
    }
    return lit;
}

TEST_F(SpriteDrawing, LabelsDrawTheirTextTintedAndRedrawWhenItChanges) {
    // The label asks for the font by its bare name, so a copy has to be in the test's asset folder
    // first.
    std::filesystem::copy_file(CHAAT_SOURCE_DIR "/assets/ARLRDBD_0.TTF",
                               assets_ + "/ARLRDBD_0.TTF");
    auto* label = scene_->add(eng::Label::create(eng::fonts(), "Hi", "ARLRDBD_0.TTF", 40));
    label->setPosition(100, 50);
    label->setColor(kRed);
    // Measured before anything is drawn; the lit columns must then fall within half this width
    // either side of x 100, give or take 2 pixels.
    const eng::Size box = label->contentSize();
    ASSERT_GT(box.width, 0) << "the font did not load";

    const Lit first = litPixels(drawFrame());
    EXPECT_GT(first.red, 40) << "the text shows";
    EXPECT_EQ(first.other, 0) << "white text tinted red has no green or blue";
    EXPECT_GE(first.minX, 100 - box.width / 2 - 2);
    EXPECT_LE(first.maxX, 100 + box.width / 2 + 2);

    // The label stays centred on x 100, so longer text has to spread both ways: the left limit
    // falls and the right one rises.
    label->setText("Hi Hi Hi");
    const Lit second = litPixels(drawFrame());
    EXPECT_LT(second.minX, first.minX - 10) << "the longer text was drawn, not the cached one";
    EXPECT_GT(second.maxX, first.maxX + 10);
}

TEST_F(SpriteDrawing, ScreenshotHoldsTheLastFrame) {
    const std::string shot = assets_ + "/shot.png";
    // Has to come before the first drawFrame(), since it checks the renderer while it has no frame
    // to save or read.
    EXPECT_FALSE(renderer_->saveScreenshot(shot)) << "no frame drawn yet";
    EXPECT_TRUE(renderer_->readFrame().empty());

    writeFilled("blue.png", 20, 20, kBlue);
    scene_->addChild(eng::Sprite::create(eng::textures(), "blue.png"))->setPosition(30, 70);
    drawFrame();
    ASSERT_TRUE(renderer_->saveScreenshot(shot));
    SDL_Surface* loaded = IMG_Load(shot.c_str());
    ASSERT_NE(loaded, nullptr);
    // Whatever layout the loaded picture has, RGBA32 puts the bytes in the order red, green, blue,
    // alpha, which the lookup below counts on.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    ASSERT_EQ(rgba->w, kWidth);
    ASSERT_EQ(rgba->h, kHeight);
    // Surface rows run from the top while the scene's y runs upwards, so y 70 is row kHeight - 70.
    // Rows are pitch bytes apart, which may be more than width times 4.
    const auto* px =
        static_cast<const std::uint8_t*>(rgba->pixels) + (kHeight - 70) * rgba->pitch + 30 * 4;
    EXPECT_TRUE(near({px[0], px[1], px[2], px[3]}, kBlue, kTolerance));
    SDL_FreeSurface(rgba);
    EXPECT_FALSE(renderer_->saveScreenshot(assets_ + "/no-such-folder/shot.png"));
}

// The scene's x 0 lies at view x 50. The red picture, 180 wide and centred, would span view
// 10..190 unclipped, so 20 and 180 would be red; 45 and 155 test close outside the edges at 50 and
// 150.
TEST_F(SpriteDrawing, AFittedSceneDrawsNothingIntoTheBarsBesideIt) {
    // A square scene in the wide view: fitted between bars 50 pixels wide, where a picture
    // wider than the scene must not reach, nor one drawn after a rippling container.
    scene_->setContentSize({100, 100});
    writeFilled("wide.png", 180, 20, kRed);
    writeFilled("wider.png", 190, 10, kGreen);
    auto grid = eng::GridContainer::create();
    grid->addChild(eng::Sprite::create(eng::textures(), "wide.png"))->setPosition(50, 70);
    eng::GridContainer::Waves waves;
    waves.active = true;
    waves.gridX = 10;
    waves.gridY = 5;
    waves.waves = 1;
    // Small beside the picture's height of 20, so the probe along its middle at y 70 still meets
    // red.
    waves.amplitude = 2;
    grid->setWavesState(waves);
    scene_->addChild(eng::Sprite::create(eng::textures(), "wide.png"))->setPosition(50, 30);
    scene_->addChild(grid, 1);
    // With z 2 this draws after the rippling grid at z 1, so it shows that the clip is still in
    // force once the grid is done.
    scene_->addChild(eng::Sprite::create(eng::textures(), "wider.png"), 2)->setPosition(50, 50);
    const eng::Image frame = drawFrame();
    const Probe probes[] = {
        {100, 30, kRed},   {55, 30, kRed},    {145, 30, kRed},  {45, 30, kBlack},
        {155, 30, kBlack}, {20, 30, kBlack},  {100, 70, kRed},  {20, 70, kBlack},
        {180, 70, kBlack}, {100, 50, kGreen}, {20, 50, kBlack}, {180, 50, kBlack},
    };
    for (const Probe& p : probes)
        EXPECT_TRUE(near(pixelAt(frame, p.x, p.y), p.color, kTolerance))
            << "at (" << p.x << ", " << p.y << ")";
}

}  // namespace
