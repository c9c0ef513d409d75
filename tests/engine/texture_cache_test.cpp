/*
 * Checks how the engine's texture cache hands out pictures: one shared texture for a file until it
 * is purged, a size known before decoding, and a trace line at first use or at failure. The tests
 * ask the cache for small files, directly or through sprites, and read the outcome from the
 * texture, the cache's count and the trace. Pixels appear when a frame draws a sprite in the
 * scene, so tests about decoded pictures run a frame first.
 */
#include "engine/texture_cache.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/sprite.h"
#include "engine_fixture.h"

namespace {

using TextureCacheTest = EngineTest;

TEST_F(TextureCacheTest, APictureIsMeasuredOnceWhenAskedForAndDecodedOnlyLater) {
    auto red = engine->textures().get("red_4x2.png");
    EXPECT_EQ(red->width(), 4);
    EXPECT_EQ(red->height(), 2);
    EXPECT_FALSE(red->hasPixels()) << "asking for a picture decodes nothing";
    // A measured picture is neither empty nor decoded: empty() tells of a file that gives no
    // picture, hasPixels() of one decoded right now.
    EXPECT_FALSE(red->empty());
    EXPECT_TRUE(red->fromAssetFile());
    // The second request gives back the same pointer, so the count stays at one and no second line
    // is traced.
    EXPECT_EQ(engine->textures().get("red_4x2.png"), red);
    EXPECT_EQ(engine->textures().size(), 1u);
    EXPECT_EQ(trace.where("asset", {{"loaded", "red_4x2.png"}}).count(), 1u);
}

TEST_F(TextureCacheTest, MissingOrCorruptPicturesGiveSizeZeroAndOneTraceLine) {
    for (const char* file : {"no_such_file.png", "not_a_picture.png", "truncated.png"}) {
        auto t = engine->textures().get(file);
        EXPECT_TRUE(t->empty()) << file;
        EXPECT_EQ(t->width(), 0) << file;
        engine->textures().get(file);  // remembered, not retried
        // The trace runs on through the loop, so the filter by file is what makes the expected
        // count one on each pass.
        EXPECT_EQ(trace.where("missing-asset", {{"file", file}}).count(), 1u) << file;
        auto sprite = eng::Sprite::create(eng::textures(), file);
        EXPECT_EQ(sprite->contentSize(), (eng::Size{0, 0})) << file;
        // A box of no size must hold no point, not even {0, 0}, which edges counted as inside
        // would let in.
        EXPECT_FALSE(sprite->boundingBox().contains({0, 0})) << file;
    }
}

TEST_F(TextureCacheTest, AMissingOrDamagedPictureKeepsTheSizeTheManifestGivesIt) {
    const struct {
        const char* file;
        eng::Size size;
    } cases[] = {
        {"listed_but_missing.png", {30, 20}},
        {"chunk_past_end.png", {80, 80}},
        {"sound.mp3", {0, 0}},  // listed without a size
    };
    for (const auto& c : cases) {
        auto sprite = eng::Sprite::create(eng::textures(), c.file);
        sprite->setScale(2);
        // The 30 by 20 entry at scale 2 covers 60 by 40 at this position, so the point {100, 100}
        // is inside it although nothing can be drawn. The entry without a size covers nothing.
        sprite->setPosition({100, 100});
        EXPECT_TRUE(sprite->texture()->empty()) << c.file << " has no pixels";
        EXPECT_EQ(sprite->contentSize(), c.size) << c.file;
        EXPECT_EQ(sprite->boundingBox().contains({100, 100}), c.size.width > 0) << c.file;
        EXPECT_EQ(trace.where("missing-asset", {{"file", c.file}}).count(), 1u) << c.file;
    }
}

TEST_F(TextureCacheTest, PurgeForgetsPicturesButSpritesKeepTheirs) {
    auto sprite = eng::Sprite::create(eng::textures(), "red_4x2.png");
    // Holding the old texture keeps it alive through the purge, so its address cannot be reused
    // and the inequality below proves that a new object was loaded.
    const auto held = sprite->texture();
    engine->textures().purge();
    EXPECT_EQ(engine->textures().size(), 0u);
    EXPECT_EQ(sprite->texture(), held);
    EXPECT_EQ(sprite->contentSize(), (eng::Size{4, 2}));
    EXPECT_NE(engine->textures().get("red_4x2.png"), held);  // loaded afresh
    EXPECT_EQ(events("textures-purged").size(), 1u);
}

// A switch to a scene that shows red: red stays as it was, decoded; blue is forgotten and goes
// with the outgoing scene's sprite; a missing picture is traced again.
TEST_F(TextureCacheTest, ASwitchKeepsWhatTheNextSceneShowsAndForgetsTheRest) {
    auto* red = scene->add(eng::Sprite::create(eng::textures(), "red_4x2.png"));
    auto* blue = scene->add(eng::Sprite::create(eng::textures(), "blue_6x3.png"));
    engine->textures().get("no_such_file.png");
    // Red has to be drawn once before the switch, or there would be no pixels for keepOnly() to
    // preserve.
    runner->frame();
    ASSERT_TRUE(red->texture()->hasPixels());
    // A weak reference, so that the test does not itself keep blue alive when it asks later
    // whether the texture is gone.
    const std::weak_ptr<eng::Texture> outgoing = blue->texture();

    engine->textures().keepOnly({"red_4x2.png", "no_such_file.png"});
    EXPECT_EQ(engine->textures().get("red_4x2.png"), red->texture());
    EXPECT_TRUE(red->texture()->hasPixels());
    // Red alone is left. The missing file was on the list to keep, yet its failure is forgotten,
    // so the next request tries it again and traces a second line.
    EXPECT_EQ(engine->textures().size(), 1u);
    engine->textures().get("no_such_file.png");
    EXPECT_EQ(trace.where("missing-asset", {{"file", "no_such_file.png"}}).count(), 2u);
    EXPECT_EQ(events("textures-purged").size(), 1u);
    // One load line in the whole trace shows that red was kept and not loaded anew.
    EXPECT_EQ(trace.where("asset", {{"loaded", "red_4x2.png"}}).count(), 1u);
    blue->removeFromParent();
    runner->frame();
    EXPECT_TRUE(outgoing.expired()) << "nothing but the outgoing sprite held blue";
}

TEST_F(TextureCacheTest, AReleasedPictureStaysKnownByItsSize) {
    auto* red = scene->add(eng::Sprite::create(eng::textures(), "red_4x2.png"));
    runner->frame();
    ASSERT_TRUE(red->texture()->hasPixels());
    // Counted before the release, so the comparison below also covers the get() in between, which
    // finds a known picture and adds no line.
    const std::size_t lines = trace.size();
    // The pixels go but the entry stays, so the same texture comes back with its size. The name
    // the cache does not know is passed over silently.
    engine->textures().release({"red_4x2.png", "not_known.png"});
    EXPECT_FALSE(red->texture()->hasPixels());
    EXPECT_EQ(engine->textures().get("red_4x2.png"), red->texture());
    EXPECT_EQ(red->contentSize(), (eng::Size{4, 2}));
    EXPECT_EQ(trace.size(), lines) << "letting go traces nothing";
    runner->frame();
    EXPECT_TRUE(red->texture()->hasPixels()) << "drawn again, it is decoded again";
}

TEST_F(TextureCacheTest, ChangingASpritesPictureChangesItsSize) {
    auto sprite = eng::Sprite::create(eng::textures(), "red_4x2.png");
    sprite->setScale(2);
    sprite->setImage("blue_6x3.png");
    EXPECT_EQ(sprite->contentSize(), (eng::Size{6, 3}));
    EXPECT_EQ(sprite->imageName(), "blue_6x3.png");
    // The scale set before the change still applies: 6 by 3 at scale 2 gives 12 by 6, while
    // contentSize() stays unscaled.
    EXPECT_EQ(sprite->boundingBox().size, (eng::Size{12, 6}));
}

TEST_F(TextureCacheTest, PicturesLoadedAheadTraceOnFirstUseInTheOrderUsed) {
    const std::size_t start = trace.size();
    engine->textures().preload({"red_4x2.png", "no_such_file.png", "blue_6x3.png"});
    // Looking ahead is not a use: it gives null for the file that failed and the texture for a
    // good one, and leaves the trace as it was.
    EXPECT_EQ(engine->textures().lookAhead("no_such_file.png"), nullptr);
    ASSERT_NE(engine->textures().lookAhead("blue_6x3.png"), nullptr);
    EXPECT_EQ(engine->textures().lookAhead("blue_6x3.png")->width(), 6);
    EXPECT_EQ(trace.size(), start) << "nothing is traced before a picture is used";
    // The order of use differs from the order of preloading, so the events show which of the two
    // the trace follows. The second request for blue adds nothing: four requests, three lines.
    engine->textures().get("blue_6x3.png");
    engine->textures().get("no_such_file.png");
    engine->textures().get("red_4x2.png");
    engine->textures().get("blue_6x3.png");
    std::vector<harness::Json> want = {
        {{"ev", "asset"}, {"loaded", "blue_6x3.png"}},
        {{"ev", "missing-asset"}, {"file", "no_such_file.png"}},
        {{"ev", "asset"}, {"loaded", "red_4x2.png"}},
    };
    std::vector<harness::Json> got;
    for (std::size_t i = start; i < trace.size(); ++i) got.push_back(trace.all()[i].event());
    EXPECT_EQ(got, want);
}

// With no view to draw, a picture's file is measured instead of decoded: each picture, good,
// damaged or missing, has the size, the emptiness and the trace line a decoding cache gives it,
// and a good one keeps its file to be decoded from when a renderer asks.
TEST_F(TextureCacheTest, PicturesOnlyMeasuredAreAsDecodedOnesSaveForThePixels) {
    const char* const files[] = {"red_4x2.png",   "no_such_file.png",   "not_a_picture.png",
                                 "truncated.png", "chunk_past_end.png", "listed_but_missing.png"};
    struct Seen {
        int width, height;
        bool empty;
    };
    std::vector<Seen> decoded;
    // The fixture's engine goes first, and its sizes and trace counts become the reference for the
    // measuring engine.
    for (const char* file : files) {
        auto t = engine->textures().get(file);
        decoded.push_back({t->width(), t->height(), t->empty()});
    }

    eng::Engine::Options options;
    options.assetDir = std::string(CHAAT_TEST_DATA) + "/engine";
    options.picturesOnlyMeasured = true;
    // Declared before the engine whose sink refers to it, so it is destroyed after that engine.
    harness::Trace measuredTrace;
    eng::Engine measuring(options, eng::sdlBackends((scratch / "measuring.txt").string()));
    measuring.trace().setSink([&](const std::string& line) { measuredTrace.add(line); });
    for (std::size_t i = 0; i < std::size(files); ++i) {
        const std::string file = files[i];
        auto t = measuring.textures().get(file);
        EXPECT_EQ(t->width(), decoded[i].width) << file;
        EXPECT_EQ(t->height(), decoded[i].height) << file;
        EXPECT_EQ(t->empty(), decoded[i].empty) << file;
        EXPECT_FALSE(t->hasPixels()) << file;
        for (const char* ev : {"asset", "missing-asset"}) {
            // The two events name the picture under different fields, and a filter on the wrong
            // one would compare zero with zero.
            const char* field = std::string(ev) == "asset" ? "loaded" : "file";
            EXPECT_EQ(measuredTrace.where(ev, {{field, file}}).count(),
                      trace.where(ev, {{field, file}}).count())
                << file << " " << ev;
        }
    }
    EXPECT_TRUE(measuring.textures().get("red_4x2.png")->fromAssetFile());
}

}  // namespace
