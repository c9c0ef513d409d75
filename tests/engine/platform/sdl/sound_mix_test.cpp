/*
 * Drives eng::SoundMix one block at a time and compares the samples it writes with exact expected
 * values. ramp() makes clips in which nearly every frame sounds different, and heard() gives the
 * level of a frame after the mix, so a single sample shows which frame is playing. The mix keeps
 * its position between calls, so the order of block(), pause, resume and stop calls in a test
 * decides what the next block holds.
 */
#include "engine/platform/sdl/sound_mix.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace {

constexpr int kRate = 44100;
constexpr int kBlockFrames = 1024;

// A mono clip at the mix's own rate, so that the mix only spreads it to both sides: sample i
// is 8·(i + 1), which every sound plays at 40/128 of, 2.5·(i + 1) (rounded down).
std::shared_ptr<const eng::SoundClip> ramp(int frames) {
    auto clip = std::make_shared<eng::SoundClip>();
    clip->rate = kRate;
    clip->channels = 1;
    // Sample values fit 16 bits up to 4095 frames (32760). Longer ramps wrap, so tests should
    // compare samples within that length.
    for (int i = 0; i < frames; ++i)
        clip->samples.push_back(static_cast<std::int16_t>(8 * (i + 1)));
    return clip;
}
int heard(int frame) {
    // Multiplying before the integer division keeps the rounding to one step: frame 0 gives 320 /
    // 128 = 2, frame 99 gives 32000 / 128 = 250.
    return 8 * (frame + 1) * 40 / 128;
}

// The mix driven block by block, as the mixer's thread drives it, with no device.
class SoundMixTest : public ::testing::Test {
  protected:
    // The next block: left and right samples in turn.
    std::vector<std::int16_t> block() {
        std::vector<std::int16_t> out(kBlockFrames * 2, 0);
        // The length is in bytes: two sides of two bytes each make four a frame.
        mix_.mix(reinterpret_cast<std::uint8_t*>(out.data()), kBlockFrames * 4);
        return out;
    }
    void effect(int frames, float pan = 0.0f) {
        mix_.playEffect(eng::clipSource(ramp(frames)), pan, 1.0f, false);
    }

    eng::SoundMix mix_{kRate};
};

TEST_F(SoundMixTest, AnEffectPlaysEachOfItsFramesOnceOnBothSides) {
    effect(1500);
    std::vector<std::int16_t> heardNow = block();
    const std::vector<std::int16_t> rest = block();
    heardNow.insert(heardNow.end(), rest.begin(), rest.end());
    // The effect fills the first block and 476 frames of the second; the other 548 must be silent.
    for (int f = 0; f < 2 * kBlockFrames; ++f) {
        const int expected = f < 1500 ? heard(f) : 0;
        ASSERT_EQ(heardNow[2 * f], expected) << "left, frame " << f;
        ASSERT_EQ(heardNow[2 * f + 1], expected) << "right, frame " << f;
    }
    EXPECT_EQ(block(), std::vector<std::int16_t>(kBlockFrames * 2, 0)) << "over";
}

TEST_F(SoundMixTest, PanPutsAnEffectOnOneSide) {
    const struct {
        const char* what;
        float pan;
        bool left, right;
    } kCases[] = {{"hard left", -1.0f, true, false}, {"hard right", 1.0f, false, true}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.what);
        // A clip of exactly one block is over when its block is, so the first case cannot be heard
        // in the second.
        effect(kBlockFrames, c.pan);
        const std::vector<std::int16_t> out = block();
        EXPECT_EQ(out[2 * 100], c.left ? heard(100) : 0);
        EXPECT_EQ(out[2 * 100 + 1], c.right ? heard(100) : 0);
    }
}

TEST_F(SoundMixTest, APausedEffectGoesOnFromWhereItHeldAndLaterOnesAreNotHeld) {
    effect(3000);
    block();
    mix_.pauseEffects();
    EXPECT_EQ(block(), std::vector<std::int16_t>(kBlockFrames * 2, 0)) << "held";
    effect(10);  // asked for while the others hold
    const std::vector<std::int16_t> during = block();
    // The new effect alone gives 2 here. Had the held one sounded too, its frame 1024 would have
    // added 2562.
    EXPECT_EQ(during[0], heard(0));
    mix_.resumeEffects();
    EXPECT_EQ(block()[0], heard(kBlockFrames)) << "the first one goes on from its second block";
}

TEST_F(SoundMixTest, StopSilencesEveryEffectButNotTheMusic) {
    mix_.playMusic(eng::clipSource(ramp(100)), true);
    effect(5000);
    effect(5000, 1.0f);
    block();
    mix_.stopEffects();
    const std::vector<std::int16_t> out = block();
    // After 1024 frames the 100-frame loop stands at frame 24, which is heard as 62. The left side
    // is read because the first effect would have been heard there.
    EXPECT_EQ(out[0], heard(kBlockFrames % 100)) << "the music alone";
    EXPECT_TRUE(mix_.musicPlaying());
}

TEST_F(SoundMixTest, SixtyFourEffectsPlayAtOnceAndAFurtherOneIsDropped) {
    for (int i = 0; i < 65; ++i) effect(kBlockFrames);
    // Each effect is rounded down to 2 before the sum, so 64 of them give 128; a 65th would make
    // it 130.
    EXPECT_EQ(block()[0], 64 * heard(0));
}

TEST_F(SoundMixTest, MusicLoopsWithoutASeamOrPlaysOnceAndIsOver) {
    mix_.playMusic(eng::clipSource(ramp(700)), true);
    for (int b = 0; b < 3; ++b) {
        const std::vector<std::int16_t> out = block();
        for (int f = 0; f < kBlockFrames; ++f)
            ASSERT_EQ(out[2 * f], heard((b * kBlockFrames + f) % 700)) << "frame " << f;
    }
    EXPECT_TRUE(mix_.musicPlaying());

    // The new clip takes the place of the one still looping.
    mix_.playMusic(eng::clipSource(ramp(700)), false);
    const std::vector<std::int16_t> once = block();
    EXPECT_EQ(once[0], heard(0)) << "from its first sample";
    EXPECT_EQ(once[2 * 700], 0);
    EXPECT_FALSE(mix_.musicPlaying());
}

TEST_F(SoundMixTest, PausedMusicIsSilentAndPlayingItAgainStartsItUnpaused) {
    mix_.playMusic(eng::clipSource(ramp(3000)), true);
    block();
    mix_.pauseMusic();
    EXPECT_FALSE(mix_.musicPlaying());
    EXPECT_EQ(block(), std::vector<std::int16_t>(kBlockFrames * 2, 0));
    mix_.resumeMusic();
    EXPECT_EQ(block()[0], heard(kBlockFrames)) << "on from where it held";
    mix_.pauseMusic();
    // Started while the music is paused, to show that the pause does not carry over to a new clip.
    mix_.playMusic(eng::clipSource(ramp(3000)), true);
    EXPECT_TRUE(mix_.musicPlaying());
    EXPECT_EQ(block()[0], heard(0));
    mix_.playMusic(nullptr, true);
    EXPECT_FALSE(mix_.musicPlaying()) << "no music stops the old";
}

}  // namespace
