/*
 * Checks three services of the engine: building asset paths, knowing which engine is current, and
 * creating views. The path test builds engines of its own, while the others start from the
 * fixture's engine, which is already current.
 */
#include "engine/engine.h"

#include <gtest/gtest.h>

#include "engine/platform/headless/headless_view.h"
#include "engine_fixture.h"

namespace {

TEST(EngineAssetPathTest, JoinsTheAssetFolderAndTheFileName) {
    struct Case {
        const char* dir;
        const char* file;
        const char* path;
    } cases[] = {
        {"assets", "BG_1.png", "assets/BG_1.png"},
        {"/data/assets/", "all star .mp3", "/data/assets/all star .mp3"},
        {"", "MainSound.mp3", "MainSound.mp3"},
        {"assets", "/abs/font.ttf", "/abs/font.ttf"},
    };
    // A slash is added only between a non-empty folder and a relative name; an absolute name such
    // as /abs/font.ttf ignores the folder.
    for (const Case& c : cases) {
        eng::Engine::Options options;
        options.assetDir = c.dir;
        eng::Engine engine(options, eng::sdlBackends("/nonexistent/settings.txt"));
        EXPECT_EQ(engine.assetPath(c.file), c.path) << c.dir << " + " << c.file;
    }
}

using EngineCurrentTest = EngineTest;

TEST_F(EngineCurrentTest, ANestedEngineIsCurrentUntilItGoes) {
    {
        // The block ends the inner engine's life, which must make the fixture's engine current
        // again.
        eng::Engine::Options options;
        eng::Engine inner(options, eng::sdlBackends((scratch / "inner.txt").string()));
        EXPECT_EQ(&eng::Engine::current(), &inner);
    }
    EXPECT_EQ(&eng::Engine::current(), engine.get());
}

TEST_F(EngineCurrentTest, ViewsComeFromTheFactoryOrAreHeadlessOfTheWindowSize) {
    auto plain = engine->createView("plain");
    EXPECT_EQ(plain->title(), "plain");
    EXPECT_EQ(plain->widthPixels(), 1136);
    EXPECT_EQ(plain->heightPixels(), 640);
    // This factory ignores the size it is offered, so 320 below can only come from the view it
    // made.
    engine->setViewFactory([](const std::string& title, eng::Size) {
        return std::make_unique<eng::HeadlessView>(title + "!", 320, 200);
    });
    auto made = engine->createView("made");
    EXPECT_EQ(made->title(), "made!");
    EXPECT_EQ(made->widthPixels(), 320);
}

}  // namespace
