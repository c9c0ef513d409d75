/*
 * Checks how an engine finds its assets, which engine the global accessors refer to, and where its
 * views come from. The path test needs no engine; the others start from the fixture's current
 * engine and build on it.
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
    // A slash is added only where the folder lacks one, and an absolute file name ignores the
    // folder.
    for (const Case& c : cases) {
        eng::Engine::Options options;
        options.assetDir = c.dir;
        EXPECT_EQ(eng::AssetFolder(c.dir).path(c.file), c.path) << c.dir << " + " << c.file;
    }
}

using EngineCurrentTest = EngineTest;

TEST_F(EngineCurrentTest, ANestedEngineIsCurrentUntilItGoes) {
    {
        eng::Engine::Options options;
        eng::Engine inner(options, eng::sdlBackends((scratch / "inner.txt").string()));
        EXPECT_EQ(&eng::stage(), &inner.stage());
    }
    // Leaving the block destroys the inner engine, which must hand the current place back to the
    // fixture's.
    EXPECT_EQ(&eng::stage(), &engine->stage());
}

TEST_F(EngineCurrentTest, ViewsComeFromTheFactoryOrAreHeadlessOfTheWindowSize) {
    auto plain = engine->createView("plain");
    EXPECT_EQ(plain->title(), "plain");
    EXPECT_EQ(plain->widthPixels(), 1136);
    EXPECT_EQ(plain->heightPixels(), 640);
    engine->setViewFactory([](const eng::ViewRequest& request) {
        // The added mark and the odd size prove that this factory made the view.
        return std::make_unique<eng::HeadlessView>(request.title + "!", 320, 200);
    });
    auto made = engine->createView("made");
    EXPECT_EQ(made->title(), "made!");
    EXPECT_EQ(made->widthPixels(), 320);
}

}  // namespace
