#include "engine/audio.h"

#include <gtest/gtest.h>

#include "engine_fixture.h"

namespace {

using AudioTest = EngineTest;

TEST_F(AudioTest, EveryCallIsTracedAndReachesTheBackendWithItsFullPath) {
    eng::Audio& audio = engine->audio();
    auto& backend = dynamic_cast<eng::RecordingAudioBackend&>(audio.backend());
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());
    audio.resumeBackgroundMusic();
    EXPECT_FALSE(audio.isBackgroundMusicPlaying()) << "nothing started yet";
    audio.playBackgroundMusic("MainSound.mp3", true);
    EXPECT_TRUE(audio.isBackgroundMusicPlaying());
    audio.pauseBackgroundMusic();
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());
    audio.resumeBackgroundMusic();
    EXPECT_TRUE(audio.isBackgroundMusicPlaying());
    audio.playEffect("all star .mp3", 1.5f, -0.5f, 0.25f);
    audio.stopAllEffects();

    const std::vector<harness::Json> want{
        R"({"ev":"music","op":"resume"})"_json,
        R"({"ev":"music","op":"play","file":"MainSound.mp3","loop":true})"_json,
        R"({"ev":"music","op":"pause"})"_json,
        R"({"ev":"music","op":"resume"})"_json,
        R"({"ev":"sound","file":"all star .mp3"})"_json,
        R"({"ev":"sound-stop-all"})"_json,
    };
    std::vector<harness::Json> got;
    for (const harness::TraceLine& line : trace.all()) got.push_back(line.event());
    got.erase(got.begin());  // the fixture's first scene
    EXPECT_EQ(got, want);

    const std::string dir = std::string(CHAAT_TEST_DATA) + "/engine/";
    ASSERT_EQ(backend.calls().size(), 6u);
    EXPECT_EQ(backend.calls()[1].op, "music-play");
    EXPECT_EQ(backend.calls()[1].path, dir + "MainSound.mp3");
    EXPECT_TRUE(backend.calls()[1].loop);
    const auto& effect = backend.calls()[4];
    EXPECT_EQ(effect.op, "effect");
    EXPECT_EQ(effect.path, dir + "all star .mp3");
    EXPECT_FLOAT_EQ(effect.pitch, 1.5f);
    EXPECT_FLOAT_EQ(effect.pan, -0.5f);
    EXPECT_FLOAT_EQ(effect.gain, 0.25f);
    EXPECT_EQ(backend.calls()[5].op, "stop-all");
}

}  // namespace
