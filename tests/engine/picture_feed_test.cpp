/*
 * Checks when pictures are decoded relative to the frames that draw them, using a real engine,
 * headless frames and the feed's own counters. Each parameterised case runs with one processor and
 * again with four: the fixture builds engine, scene and runner, a test adds sprites whose textures
 * start without pixels, then runs frames and looks at hasPixels() and counts(). The last test
 * builds an engine of its own over the game's pack and compares pictures prepared together with
 * the same files decoded alone.
 */
#include "engine/picture_feed.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "engine/engine.h"
#include "engine/platform/headless/headless_runner.h"
#include "engine/platform/headless/headless_view.h"
#include "engine/platform/sdl/sdl_backends.h"
#include "engine/sprite.h"

namespace {

// An engine on the test pictures with no view (pictures decoded as for one), and a pool of
// the helpers the case names: none, as in a browser, or several.
struct Helpers {
    // Becomes the suffix of the test's name, so it must be unique and hold only letters, digits
    // and underscores.
    const char* name;
    unsigned processors;
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// Helpers; without it a failure prints the struct's raw bytes.
void PrintTo(const Helpers& helpers, std::ostream* out) {
    *out << helpers.name;
}
// The names count one helper fewer than there are processors: 1 gives none, 4 gives three.
const Helpers kHelpers[] = {{"NoHelper", 1}, {"ThreeHelpers", 4}};

class PictureFeedTest : public ::testing::TestWithParam<Helpers> {
  protected:
    // The order matters: the scene takes its size from the engine's stage, and the runner is made
    // over a stage that already runs the scene.
    void SetUp() override {
        // The process id keeps test processes running side by side from sharing one settings file.
        settings_ = std::filesystem::temp_directory_path() /
                    ("chaat-feed-" + std::to_string(::getpid()) + ".settings");
        engine = makeEngine(std::string(CHAAT_TEST_DATA) + "/engine");
        scene = eng::Scene::create("TestScene", engine->stage().windowSize());
        engine->stage().runWithScene(scene);
        runner = std::make_unique<eng::HeadlessRunner>(engine->stage());
    }

    // Undoes SetUp in reverse, since the runner and the scene's sprites were made from parts of
    // the engine. The settings file goes last, when no engine that was given its path is left;
    // removing a file that was never written is no error.
    void TearDown() override {
        runner.reset();
        scene.reset();
        engine.reset();
        std::filesystem::remove(settings_);
    }

    // Kept apart from SetUp so that a test can start over on another asset folder with the same
    // settings path and processor count. settings_ must be set before the call.
    std::unique_ptr<eng::Engine> makeEngine(const std::string& assets) {
        eng::Engine::Options options;
        options.assetDir = assets;
        eng::Engine::Backends backends = eng::sdlBackends(settings_.string());
        backends.processors = GetParam().processors;
        auto made = std::make_unique<eng::Engine>(options, std::move(backends));
        made->setViewFactory(eng::headlessViews());
        return made;
    }

    // The scene keeps the sprite; the pointer returned is good only until the scene lets go of it.
    eng::Sprite* addSprite(const std::string& file, bool visible = true) {
        auto* sprite = scene->add(eng::Sprite::create(engine->textures(), file));
        sprite->setVisible(visible);
        return sprite;
    }

    // Frames until `done` holds, however long the helpers take to decode (ten seconds at
    // most); whether it held.
    template <class Done>
    bool framesUntil(Done done) {
        // A steady clock, so that a change of the system's time neither shortens nor stretches the
        // wait.
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done() && std::chrono::steady_clock::now() < giveUp) {
            runner->frame();
            // Leaves helper threads time to decode instead of spinning through frames.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // Asked once more, so that a condition met by the very last frame before the deadline
        // still counts.
        return done();
    }

    std::unique_ptr<eng::Engine> engine;
    std::shared_ptr<eng::Scene> scene;
    std::unique_ptr<eng::HeadlessRunner> runner;

  private:
    std::filesystem::path settings_;
};

// Both sprites are in the scene, and visibility alone separates the one decoded from the one left.
// The counters add up over the engine's life: red makes forFrames 1, blue, once shown, makes it 2,
// and red is not decoded a second time.
TEST_P(PictureFeedTest, AFrameDecodesThePicturesItDrawsBeforeItAndNoOthers) {
    eng::Sprite* shown = addSprite("red_4x2.png");
    eng::Sprite* hidden = addSprite("blue_6x3.png", false);
    EXPECT_FALSE(shown->texture()->hasPixels());
    runner->frame();
    EXPECT_TRUE(shown->texture()->hasPixels());
    EXPECT_FALSE(hidden->texture()->hasPixels());
    EXPECT_EQ(engine->pictureFeed().counts().forFrames, 1u);
    EXPECT_EQ(engine->pictureFeed().counts().unforeseen, 1u) << "nothing wanted red ahead";

    hidden->setVisible(true);
    runner->frame();
    EXPECT_TRUE(hidden->texture()->hasPixels()) << "shown, it is decoded before its frame";
    EXPECT_EQ(engine->pictureFeed().counts().forFrames, 2u);
}

TEST_P(PictureFeedTest, APictureWantedSoonArrivesWithoutBeingDrawn) {
    eng::Sprite* hidden = addSprite("blue_6x3.png", false);
    // The second name has no file behind it: it must neither hold up the first nor be counted, so
    // `ahead` ends at 1, not 2.
    engine->pictureFeed().want({"blue_6x3.png", "no_such_file.png"});
    EXPECT_TRUE(framesUntil([&] { return hidden->texture()->hasPixels(); }));
    EXPECT_EQ(engine->pictureFeed().counts().ahead, 1u);
    EXPECT_EQ(engine->pictureFeed().counts().forFrames, 0u);

    hidden->setVisible(true);
    runner->frame();
    EXPECT_EQ(engine->pictureFeed().counts().forFrames, 0u) << "it was there for its frame";
}

// Without helpers, a frame that waited for a picture it draws (a switch's first) is long
// enough: the picture wanted soon waits for the next frame.
TEST_P(PictureFeedTest, AFrameThatDecodedItsOwnPictureDecodesNothingAheadOnTheMainThread) {
    // With helpers the hidden picture may arrive during either frame, so the frame-by-frame
    // expectations below hold only without them.
    if (GetParam().processors > 1) GTEST_SKIP() << "helpers decode ahead beside the frames";
    eng::Sprite* shown = addSprite("red_4x2.png");
    eng::Sprite* hidden = addSprite("blue_6x3.png", false);
    engine->pictureFeed().want({"blue_6x3.png"});
    runner->frame();
    EXPECT_TRUE(shown->texture()->hasPixels());
    EXPECT_FALSE(hidden->texture()->hasPixels());
    // Red has its pixels by now, so this frame has no picture of its own to decode and takes the
    // one wanted ahead.
    runner->frame();
    EXPECT_TRUE(hidden->texture()->hasPixels());
    EXPECT_EQ(engine->pictureFeed().counts().ahead, 1u);
}

// Wanted, then no longer wanted while it may still be decoding: it never takes its pixels.
TEST_P(PictureFeedTest, APictureNoLongerWantedIsNotTakenWhenItsDecodeArrives) {
    eng::Sprite* hidden = addSprite("blue_6x3.png", false);
    engine->pictureFeed().want({"blue_6x3.png"}, true);
    engine->pictureFeed().want({});
    // Waits until no decode is outstanding. Looking at the pixels sooner would prove nothing, as
    // they could be absent merely because the decode had not finished.
    EXPECT_TRUE(framesUntil([&] { return engine->pictureFeed().bytesInFlight() == 0; }));
    EXPECT_FALSE(hidden->texture()->hasPixels());
}

// The damaged picture still counts as one decode for a frame. The second frame is there to show
// that the failure is remembered: another try would raise forFrames to 2.
TEST_P(PictureFeedTest, APictureWhoseRowsDoNotDecodeDrawsNothingAndIsNotTriedAgain) {
    const std::filesystem::path pack =
        std::filesystem::temp_directory_path() / ("chaat-feed-rows-" + std::to_string(::getpid()));
    std::filesystem::create_directories(pack);
    // A PNG whose chunks are sound but whose compressed rows are not.
    std::ifstream red(std::string(CHAAT_TEST_DATA) + "/engine/red_4x2.png", std::ios::binary);
    std::string bytes(std::istreambuf_iterator<char>(red), {});
    // A PNG chunk's data follows its four-letter type, so the compressed rows begin at rows + 4.
    const std::size_t rows = bytes.find("IDAT");
    ASSERT_NE(rows, std::string::npos);
    // The first of these bytes is the zlib header, whose low four bits name the compression
    // method: 0x55 gives 5, where only 8 is defined, so inflating fails at once. The header chunk
    // with the picture's size lies earlier and stays intact, which is why 4 x 2 can still be
    // measured.
    for (std::size_t i = rows + 4; i < rows + 12 && i < bytes.size(); ++i) bytes[i] = '\x55';
    // The temporary stream closes at the end of the statement, so the file is complete before the
    // new engine looks for it.
    std::ofstream(pack / "damaged_rows.png", std::ios::binary) << bytes;

    // Taken down in TearDown's order, then built again as in SetUp, because the asset folder is
    // given when an engine is made.
    runner.reset();
    scene.reset();
    engine.reset();
    engine = makeEngine(pack.string());
    scene = eng::Scene::create("TestScene", engine->stage().windowSize());
    engine->stage().runWithScene(scene);
    runner = std::make_unique<eng::HeadlessRunner>(engine->stage());
    eng::Sprite* sprite = addSprite("damaged_rows.png");
    EXPECT_EQ(sprite->contentSize(), (eng::Size{4, 2})) << "its size is measured, as always";
    runner->frame();
    runner->frame();
    EXPECT_TRUE(sprite->texture()->empty());
    EXPECT_EQ(engine->pictureFeed().counts().forFrames, 1u);
    std::filesystem::remove_all(pack);
}

INSTANTIATE_TEST_SUITE_P(Pools, PictureFeedTest, ::testing::ValuesIn(kHelpers),
                         [](const ::testing::TestParamInfo<Helpers>& info) {
                             return std::string(info.param.name);
                         });

// Every picture of the game's pack, decoded for its frame several at once, is the picture
// decoded alone.
TEST(PictureFeed, PicturesDecodedTogetherAreThoseDecodedOneByOne) {
    // Needs neither a view nor a frame: prepare() is called directly, and every picture in the
    // scene must have its pixels when it returns.
    eng::Engine::Options options;
    options.assetDir = CHAAT_SOURCE_DIR "/assets";
    const std::filesystem::path settings =
        std::filesystem::temp_directory_path() / ("chaat-feed-pack-" + std::to_string(::getpid()));
    eng::Engine::Backends backends = eng::sdlBackends(settings.string());
    backends.processors = 4;
    eng::Engine engine(options, std::move(backends));
    auto scene = eng::Scene::create("Pack", engine.stage().windowSize());
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(options.assetDir)) {
        if (entry.path().extension() == ".png") files.push_back(entry.path().filename());
    }
    // A folder is listed in no particular order; sorting makes failures come out the same way on
    // each run. It has to precede the loop below, which pairs sprites[i] with files[i].
    std::sort(files.begin(), files.end());
    // Guards against passing on an empty or wrong folder, where the comparing loop would have
    // nothing to compare.
    ASSERT_GT(files.size(), 100u);
    std::vector<eng::Sprite*> sprites;
    for (const std::string& file : files)
        sprites.push_back(scene->add(eng::Sprite::create(engine.textures(), file)));
    engine.pictureFeed().prepare(*scene, nullptr, eng::Affine::identity(),
                                 engine.stage().windowSize());
    for (std::size_t i = 0; i < files.size(); ++i) {
        // Decoded straight through the media interface, past the feed, as the reference.
        const eng::Image alone = engine.media().decodeImage(engine.assets().path(files[i]));
        const eng::Texture& texture = *sprites[i]->texture();
        // Checked before comparing, since two empty pictures would count as equal.
        ASSERT_FALSE(alone.empty()) << files[i];
        ASSERT_TRUE(texture.hasPixels()) << files[i];
        // Given both ends of both ranges, std::equal also fails when the lengths differ.
        EXPECT_TRUE(std::equal(alone.rgba.begin(), alone.rgba.end(), texture.image().rgba.begin(),
                               texture.image().rgba.end()))
            << files[i] << " decoded together differs from decoded alone";
    }
    std::filesystem::remove(settings);
}

}  // namespace
