/*
 * Plays the launched game through SDL's event queue: the window platform takes the events off,
 * they are delivered to the application, and the stage then runs a frame. One test resizes a drawn
 * window and compares its pixels before and after; the other closes the window in one scene after
 * another and reads the sound setting back from its file. The fixture has to launch the game
 * before the stage is used. The settings file is removed only before and after a test, so it
 * outlives closeGame.
 */
#include "player/window_platform.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <map>
#include <memory>
#include <string>

#include "app/game_application.h"
#include "engine/engine.h"
#include "engine/event_delivery.h"
#include "engine/platform/headless/headless_view.h"
#include "engine/platform/sdl/sdl_backends.h"
#include "engine/platform/sdl/sdl_settings_file.h"
#include "engine/platform/sdl/sdl_view.h"
#include "kit/kitchen_scene.h"
#include "kit/level_index.h"
#include "kit/scene_manager.h"
#include "player/run_loop.h"
#include "screens/level_screen.h"

namespace {

// The game launched as the program launches it, in a hidden window (or with a view that
// draws nothing), its events taken from SDL by the window platform.
class GameWindow : public ::testing::Test {
  protected:
    void SetUp() override {
        ::unlink(settingsPath().c_str());
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0) << SDL_GetError();
        // Events left on the queue by an earlier test would otherwise be taken for this test's
        // own.
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    }
    void TearDown() override {
        // The test may have closed the game already; both pointers are then null and this does
        // nothing.
        closeGame();
        SDL_QuitSubSystem(SDL_INIT_EVENTS);
        ::unlink(settingsPath().c_str());
    }

    // The view factory is set before the entry point runs, so a view made during the launch comes
    // from it. The platform comes last because it is built on the engine's stage.
    void launch(bool drawing) {
        eng::Engine::Options options;
        options.assetDir = CHAAT_SOURCE_DIR "/assets";
        engine = std::make_unique<eng::Engine>(options, eng::sdlBackends(settingsPath()));
        if (drawing) {
            engine->setViewFactory([](const std::string& title, eng::Size size) {
                std::string error;
                std::unique_ptr<eng::View> view = eng::createOffscreenView(title, size, &error);
                // EXPECT and not ASSERT, because a fatal assertion needs a function that returns
                // void and this one returns the view.
                EXPECT_TRUE(view) << error;
                return view;
            });
        } else {
            engine->setViewFactory(eng::headlessViews());
        }
        GameEntryPoint();
        gameApplication()->onLaunchFinished();
        platform = std::make_unique<WindowPlatform>(engine->stage(), false);
    }
    // Goes in the reverse order of launch: the platform refers to the stage, and the stage is
    // reset while its engine still exists.
    void closeGame() {
        platform.reset();
        if (engine) engine->stage().reset();
        engine.reset();
    }

    eng::Stage& stage() { return engine->stage(); }
    // Null when no scene runs, when the scene has no children, or when its first child is not a
    // scene layer. Callers that use the result directly count on a scene being up.
    kit::SceneLayer* layer() {
        eng::Scene* scene = stage().runningScene();
        if (!scene || scene->children().empty()) return nullptr;
        return dynamic_cast<kit::SceneLayer*>(scene->children().front().get());
    }

    // One frame as the player's loop runs it.
    void frame() {
        for (const eng::PlatformEvent& e : platform->poll()) {
            // A quit is not passed on here, so it cannot end a test that runs its frames by hand;
            // the closing test uses runLiveLoop for that.
            if (e.kind != eng::PlatformEvent::Kind::Quit)
                eng::deliverPlatformEvent(e, *gameApplication());
        }
        stage().frame();
    }
    void wait(double seconds) {
        // Rounded to whole frames at 60 a second, so 1.25 s is 75 frames. The added half keeps 5.1
        // s at 306 even if the product falls a hair short.
        for (int i = static_cast<int>(seconds * 60 + 0.5); i > 0; --i) frame();
    }
    bool waitFor(const std::string& scene, double seconds) {
        for (int i = static_cast<int>(seconds * 60); i > 0; --i) {
            // Looks before running a frame, so a scene that is already up returns at once; 3 s
            // allows at most 180 frames.
            if (stage().runningScene() && stage().runningScene()->name() == scene) return true;
            frame();
        }
        return false;
    }

    // A click of the mouse at a point of the window (pixels, origin bottom-left).
    void click(eng::Vec2 at) {
        const int x = static_cast<int>(at.x + 0.5f);
        // SDL counts y from the top, so it is turned over: in a window 1280 high, 1000 becomes
        // 280. The half rounds to the nearest pixel.
        const int y = static_cast<int>(stage().windowSize().height - at.y + 0.5f);
        for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
            SDL_Event e{};
            e.type = type;
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = x;
            e.button.y = y;
            // SDL gives 1 only when the event was queued; 0 means that a filter dropped it.
            ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
        }
        frame();
    }
    // Where the window shows a node's box centre.
    eng::Vec2 onScreen(const eng::Node& node) {
        // The box is in the parent's coordinates, so the node must have a parent to take its
        // centre to world space. The stage's fit then turns that into the window pixels click
        // expects.
        const eng::Vec2 centre = node.parent()->toWorldSpace(node.boundingBox().center());
        return stage().sceneToView().apply(centre);
    }

    static std::string settingsPath() {
        // The process id keeps test programs that run at the same time off each other's file.
        return "/tmp/chaat-window-test-" + std::to_string(::getpid()) + ".txt";
    }

    std::unique_ptr<eng::Engine> engine;
    std::unique_ptr<WindowPlatform> platform;
};

struct Pixel {
    int r, g, b;
};
Pixel at(const eng::Image& image, int x, int yFromTop) {
    // Four bytes a pixel, rows from the top. The point must lie inside the picture, as nothing is
    // checked here.
    const std::uint8_t* p = &image.rgba[(static_cast<std::size_t>(yFromTop) * image.width + x) * 4];
    return {p[0], p[1], p[2]};
}
bool black(Pixel p) {
    return p.r < 8 && p.g < 8 && p.b < 8;
}
bool alike(Pixel a, Pixel b) {
    // Leaves room for the small colour changes that scaling the picture makes.
    return std::abs(a.r - b.r) < 32 && std::abs(a.g - b.g) < 32 && std::abs(a.b - b.b) < 32;
}

TEST_F(GameWindow, AResizedWindowShowsTheSceneFittedAndTheNextSceneIsBuiltForIt) {
    launch(true);
    SceneManager::OnLevelScreen();
    wait(2.5);
    ASSERT_EQ(stage().runningScene()->name(), "LevelScreen");
    ASSERT_TRUE(layer()->touchListener->enabled());
    auto* view = dynamic_cast<eng::SdlView*>(stage().view());
    ASSERT_NE(view, nullptr);
    std::map<std::string, eng::Vec2> built;
    // Kept by name for the comparison after the resize, which relies on the children having names
    // of their own.
    for (const eng::NodePtr& n : layer()->children()) built[n->name()] = n->position();
    const eng::Image before = view->renderer()->readFrame();
    ASSERT_EQ(before.width, 1136);

    // Half as wide again and twice as high: scaled by 1.5, with 160-pixel bars above and below.
    SDL_SetWindowSize(view->window(), 1704, 1280);
    frame();
    ASSERT_EQ(stage().windowSize(), (eng::Size{1704, 1280}));
    // The running scene keeps the size it was built for; only its fit into the window changes.
    EXPECT_EQ(layer()->winSize, (eng::Size{1136, 640}));
    for (const eng::NodePtr& n : layer()->children()) {
        EXPECT_EQ(n->position(), built[n->name()]) << n->name() << " kept its place";
    }
    const eng::Image after = view->renderer()->readFrame();
    ASSERT_EQ(after.width, 1704);
    ASSERT_EQ(after.height, 1280);
    int barPixels = 0, barBlack = 0, samples = 0, matching = 0;
    for (int y = 0; y < 1280; y += 8) {
        for (int x = 0; x < 1704; x += 8) {
            // These rows hold the scene: 640 * 1.5 = 960 high, which leaves (1280 - 960) / 2 = 160
            // above and below.
            if (y >= 160 && y < 1120) continue;
            ++barPixels;
            barBlack += black(at(after, x, y));
        }
    }
    EXPECT_EQ(barBlack, barPixels) << "the bars are empty";
    // Every point of the scene is where the fit puts it, the same both ways.
    for (int y = 4; y < 640; y += 16) {
        for (int x = 4; x < 1136; x += 16) {
            ++samples;
            // A point (x, y) moves to (1.5x, 160 + 1.5y), so (4, 4) is looked for at (6, 166).
            matching += alike(at(before, x, y), at(after, x * 3 / 2, 160 + y * 3 / 2));
        }
    }
    // 40 rows of 71 points make 2840 samples, and more than 2556 must agree. The rest is left for
    // edges that the scaling blurs.
    EXPECT_GT(matching, samples * 9 / 10) << matching << " of " << samples << " points alike";
    EXPECT_FALSE(black(at(after, 852, 161))) << "the scene reaches the bars";

    // A click where the window shows the middle dish picks that dish.
    click(onScreen(*static_cast<LevelScreen*>(layer())->dishButton2));
    ASSERT_TRUE(waitFor("PlayArea", 3));
    EXPECT_EQ(Level_Index, 2);
    kit::SceneLayer* kitchen = layer();
    EXPECT_EQ(kitchen->winSize, (eng::Size{1704, 1280}));
    // 1704 / 1136 = 1.5 across and 1280 / 640 = 2 up; minScale is the smaller of the two.
    EXPECT_FLOAT_EQ(kitchen->scaleX, 1.5f);
    EXPECT_FLOAT_EQ(kitchen->scaleY, 2.0f);
    EXPECT_FLOAT_EQ(kitchen->minScale, 1.5f);
    frame();
    const eng::Image filled = view->renderer()->readFrame();
    // Row 80 lay in the upper bar while the old scene was fitted.
    EXPECT_FALSE(black(at(filled, 852, 80))) << "the new scene fills the window";
}

// The window closed in the middle of any scene: the program ends, and the one setting keeps
// what the child last chose.
TEST_F(GameWindow, ClosingTheWindowInAnySceneEndsWithTheSettingKept) {
    const struct {
        const char* scene;
        void (*open)();
        bool kitchen;  // the child switches the music off there first
    } cases[] = {
        {"LoadingScreen", nullptr, false},
        {"MainMenu", &SceneManager::OnMainMenu, false},
        {"LevelScreen", &SceneManager::OnLevelScreen, false},
        {"PlayArea", &SceneManager::OnPlayArea, true},
        {"PaniPuri", &SceneManager::OnPaniPuri, true},
        {"DahiPuri", &SceneManager::OnDahiPuri, true},
        {"SevPuri", &SceneManager::OnSevPuri, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scene);
        launch(false);
        // The loading screen has no opener here; the test expects the launch itself to bring it
        // up.
        if (c.open) c.open();
        ASSERT_TRUE(waitFor(c.scene, 1));
        if (c.kitchen) {
            auto* kitchen = dynamic_cast<kit::KitchenScene*>(layer());
            ASSERT_NE(kitchen, nullptr);
            wait(5.1);
            click(onScreen(*kitchen->settingButton));
            wait(1.25);
            // The button's place is worked out only now, after the wait that follows the click on
            // the setting button.
            click(onScreen(*kitchen->musicButton));
            ASSERT_FALSE(engine->settings().getBool("SoundOn", true));
        }
        SDL_Event closed{};
        closed.type = SDL_QUIT;
        // Queued before the loop starts, so the loop has a quit to end on.
        ASSERT_EQ(SDL_PushEvent(&closed), 1) << SDL_GetError();
        runLiveLoop(*platform, stage(), *gameApplication(), nullptr);
        // The engine must be gone before the file is opened again, so the value read is the one
        // that was saved.
        closeGame();
        EXPECT_EQ(
            eng::Settings(eng::openSettingsFile(settingsPath())).getBool("SoundOn", !c.kitchen),
            !c.kitchen);
    }
}

}  // namespace
