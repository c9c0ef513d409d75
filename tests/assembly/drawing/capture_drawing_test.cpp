#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <memory>
#include <string>

#include "engine/platform/headless/headless_runner.h"
#include "engine/platform/sdl/sdl_backends.h"
#include "engine/platform/sdl/sdl_view.h"
#include "kit/dish.h"
#include "kit/level_index.h"
#include "tests/assembly/eat_fixture.h"
#include "tests/support/offscreen_fixture.h"

namespace {

constexpr int kTolerance = 3;

// The game's own Sev Puri scene drawing into a hidden window of the design size, with its plate
// set out directly (setOutPlate) once the opening break is over.
class CaptureDrawing : public ::testing::Test {
  protected:
    void SetUp() override {
        eng::Engine::Options options;
        options.assetDir = CHAAT_SOURCE_DIR "/assets";
        engine = std::make_unique<eng::Engine>(
            options, eng::sdlBackends("/tmp/chaat-eat-drawing-" + std::to_string(::getpid())));
        Level_Index = kit::kSevPuri;
        scene = kit::SceneLayer::create<SevPuri>();
        ASSERT_NE(scene, nullptr);
        auto root = eng::Scene::create("SevPuri", eng::stage().windowSize());
        root->addChild(scene);
        engine->stage().runWithScene(root);
        // The break passes without drawing; the window comes for the plate.
        eng::HeadlessRunner(engine->stage()).advance(5.5);
        std::string error;
        auto view = eng::createOffscreenView(
            {"eat", {1136, 640}, engine->media(), engine->assets()}, &error);
        ASSERT_TRUE(view) << error;
        renderer = view->renderer();
        engine->stage().setView(std::move(view));
        setOutPlate(*scene);
    }

    void TearDown() override {
        if (engine) engine->stage().reset();
        scene.reset();
        engine.reset();
        ::unlink(("/tmp/chaat-eat-drawing-" + std::to_string(::getpid())).c_str());
    }

    eng::Image frame() {
        engine->stage().frame();
        return renderer->readFrame();
    }

    // Window points on the plate: the middle of each puri, and a corner of the dish.
    std::vector<eng::Vec2> platePoints() const {
        return {scene->puri1->position(), scene->puri2->position(), scene->puri3->position(),
                scene->GetPositionMin({580, 180})};
    }

    std::unique_ptr<eng::Engine> engine;
    eng::Renderer* renderer = nullptr;
    std::shared_ptr<SevPuri> scene;
};

eng::Color at(const eng::Image& image, eng::Vec2 p) {
    return pixelAt(image, static_cast<int>(p.x), static_cast<int>(p.y));
}

// The alpha of the bite picture at (x, y) counted from its top-left corner.
int biteAlpha(int x, int y) {
    SDL_Surface* loaded = IMG_Load(CHAAT_SOURCE_DIR "/assets/Eat.png");
    if (!loaded) return -1;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) return -1;
    const int alpha = static_cast<const Uint8*>(rgba->pixels)[y * rgba->pitch + x * 4 + 3];
    SDL_FreeSurface(rgba);
    return alpha;
}

TEST_F(CaptureDrawing, TheCanvasHoldsThePlateWhileItsSpritesAreHidden) {
    const eng::Image before = frame();
    scene->stepIndex = Step::kBite;
    scene->CaptureState();
    const eng::Image canvas = scene->eatCanvas->readPixels();
    ASSERT_EQ(canvas.width, 1136);
    ASSERT_EQ(canvas.height, 640);
    const eng::Image after = frame();
    ASSERT_FALSE(scene->puri1->visible());
    for (eng::Vec2 p : platePoints()) {
        EXPECT_TRUE(near(at(canvas, p), at(before, p), kTolerance)) << "canvas at " << p.x;
        EXPECT_EQ(at(canvas, p).a, 255) << "canvas at " << p.x;
        EXPECT_TRUE(near(at(after, p), at(before, p), kTolerance)) << "screen at " << p.x;
    }
}

TEST_F(CaptureDrawing, TheMenuBarShowsOverThePictureOfThePlate) {
    const eng::Vec2 button = scene->settingButton->position();
    const eng::Image before = frame();
    scene->stepIndex = Step::kBite;
    scene->CaptureState();
    const eng::Image canvas = scene->eatCanvas->readPixels();
    const eng::Image after = frame();
    EXPECT_FALSE(near(at(canvas, button), at(before, button), kTolerance))
        << "the picture holds the wall where the button is";
    EXPECT_TRUE(near(at(after, button), at(before, button), kTolerance)) << "the button shows";
}

TEST_F(CaptureDrawing, ABiteLowersTheAlphaWhereTheBitePictureIsOpaqueAndKeepsTheColours) {
    scene->stepIndex = Step::kBite;
    scene->CaptureState();
    const eng::Image whole = scene->eatCanvas->readPixels();
    const eng::Vec2 centre = scene->puri1->position();
    scene->biteBrush->setPosition(centre);
    scene->drawBrush();
    const eng::Image bitten = scene->eatCanvas->readPixels();

    // The bite picture is 80 x 80 and drawn at scale 1 in this window.
    const struct {
        const char* where;
        int x, y;  // in the bite picture, from its top-left corner
    } probes[] = {{"the middle", 40, 40}, {"left of the middle", 25, 42}, {"a corner", 1, 1}};
    for (const auto& probe : probes) {
        const int alpha = biteAlpha(probe.x, probe.y);
        ASSERT_GE(alpha, 0) << "Eat.png unreadable";
        const eng::Vec2 p{centre.x - 40 + probe.x, centre.y + 40 - probe.y};
        const eng::Color was = at(whole, p);
        const eng::Color now = at(bitten, p);
        EXPECT_TRUE(near(now, was, kTolerance)) << probe.where << ": colours stay";
        EXPECT_NEAR(now.a, was.a * (255 - alpha) / 255, kTolerance) << probe.where;
    }
    EXPECT_LT(at(bitten, centre).a, 10) << "the middle of a bite is opaque in Eat.png";

    // Through the hole the real table and dish show, not the hidden puri.
    const eng::Image screen = frame();
    scene->eatCanvas->setVisible(false);
    const eng::Image beneath = frame();
    EXPECT_TRUE(near(at(screen, centre), at(beneath, centre), kTolerance));
}

}  // namespace
