/*
 * Checks both ends of an audio call: the line it leaves in the trace and what reaches the backend,
 * here one that records its calls. The tests play, pause and stop through the engine's audio, then
 * compare the trace's events with the backend's list. A file that is not there or does not decode
 * is traced as missing, yet the call is still passed on.
 */
#include "engine/audio.h"

#include <gtest/gtest.h>

#include "engine/recording_audio_backend.h"
#include "engine_fixture.h"

namespace {

using AudioTest = EngineTest;

TEST_F(AudioTest, EveryCallIsTracedAndReachesTheBackendWithItsFullPath) {
    eng::Audio& audio = engine->audio();
    // The cast is to a reference, so an engine with another backend throws here and fails the test
    // at once.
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
    // The name keeps its space before the dot all the way, and three different numbers would show
    // pitch, pan or gain swapped.
    audio.playEffect("all star .mp3", 1.5f, -0.5f, 0.25f);
    audio.stopAllEffects();

    // Neither file is among the test pictures: each is traced missing where it is first played.
    const std::vector<harness::Json> want{
        R"({"ev":"music","op":"resume"})"_json,
        R"({"ev":"music","op":"play","file":"MainSound.mp3","loop":true})"_json,
        R"({"ev":"missing-asset","file":"MainSound.mp3"})"_json,
        R"({"ev":"music","op":"pause"})"_json,
        R"({"ev":"music","op":"resume"})"_json,
        R"({"ev":"sound","file":"all star .mp3"})"_json,
        R"({"ev":"missing-asset","file":"all star .mp3"})"_json,
        R"({"ev":"sound-stop-all"})"_json,
    };
    std::vector<harness::Json> got;
    for (const harness::TraceLine& line : trace.all()) got.push_back(line.event());
    got.erase(got.begin());  // the fixture's first scene
    EXPECT_EQ(got, want);

    const std::string dir = std::string(CHAAT_TEST_DATA) + "/engine/";
    // Eight trace lines but six calls, as the two missing-asset lines are trace alone. The resume
    // with nothing to play is call 0, which puts the music at 1 and the effect at 4.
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

TEST_F(AudioTest, ASoundIsTracedLoadedOnlyWhenItDecodesAndEachFileOnce) {
    eng::Audio& audio = engine->audio();
    // The second round repeats all four calls and must add no asset line. garbled.mp3 is asked for
    // four times, as effect and as music, and is still traced missing once.
    for (int round = 0; round < 2; ++round) {
        audio.playEffect("click.mp3");
        audio.playEffect("garbled.mp3");
        audio.playEffect("no_such_sound.mp3");
        audio.playBackgroundMusic("garbled.mp3", true);
    }
    EXPECT_EQ(events("asset"),
              (std::vector<harness::Json>{R"({"ev":"asset","loaded":"click.mp3"})"_json}));
    EXPECT_EQ(trace.where("missing-asset", {{"file", "garbled.mp3"}}).count(), 1u);
    EXPECT_EQ(trace.where("missing-asset", {{"file", "no_such_sound.mp3"}}).count(), 1u);
    auto& backend = dynamic_cast<eng::RecordingAudioBackend&>(audio.backend());
    EXPECT_EQ(backend.calls().size(), 8u) << "the game goes on asking, silently";
}

}  // namespace
