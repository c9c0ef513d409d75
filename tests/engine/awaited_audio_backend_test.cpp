/*
 * Checks the audio backend that is given its device through a future. Calls may come before the
 * device is there and must reach it in order; when the opening yields null they still work, and
 * whether music is playing is kept without a device.
 */
#include "engine/awaited_audio_backend.h"

#include <gtest/gtest.h>

#include <future>
#include <thread>

#include "engine/recording_audio_backend.h"

namespace {

using Opening = std::promise<std::unique_ptr<eng::AudioBackend>>;

TEST(AwaitedAudioBackend, CallsMadeWhileTheDeviceOpensReachItOnceOpen) {
    Opening opening;
    auto device = std::make_unique<eng::RecordingAudioBackend>();
    // Taken before the pointer is moved away; the move leaves the object where it is, so the
    // reference holds while its new owner lives.
    const eng::RecordingAudioBackend& played = *device;
    eng::AwaitedAudioBackend audio(opening.get_future());
    // The launch's music is asked for from the main thread before the device has opened.
    std::thread launch([&] { audio.playMusic("MainSound.mp3", true); });
    // Either thread may get there first. Both are joined before the calls are read.
    std::thread helper([&] { opening.set_value(std::move(device)); });
    helper.join();
    launch.join();
    audio.playEffect("pop.mp3", 1.0f, 0.0f, 1.0f);
    EXPECT_TRUE(audio.musicPlaying());
    ASSERT_EQ(played.calls().size(), 2u);
    EXPECT_EQ(played.calls()[0].op, "music-play");
    EXPECT_EQ(played.calls()[0].path, "MainSound.mp3");
    EXPECT_EQ(played.calls()[1].op, "effect");
}

TEST(AwaitedAudioBackend, AnOpeningThatGivesNoDeviceLeavesTheCallsOnlyRecorded) {
    Opening opening;
    eng::AwaitedAudioBackend audio(opening.get_future());
    opening.set_value(nullptr);
    audio.playMusic("MainSound.mp3", true);
    audio.pauseMusic();
    EXPECT_FALSE(audio.musicPlaying());
    audio.resumeMusic();
    EXPECT_TRUE(audio.musicPlaying());
    audio.stopAllEffects();
}

}  // namespace
