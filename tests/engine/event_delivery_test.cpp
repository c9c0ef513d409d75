/*
 * Feeds platform events to the engine and the application and checks what comes out at the stage,
 * the audio backend and the trace. Going to the background must silence the backend without
 * changing what the game believes about its music, and coming back must restore whatever the game
 * wants by then. The audio cases share one engine, so each starts the music afresh and counts
 * backend calls and trace lines from its own starting point.
 */
#include "engine/event_delivery.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/recording_audio_backend.h"
#include "engine_fixture.h"

namespace {

// Stands in for the game: its handlers only stop and restart the frame loop.
class FrameLoopApp : public eng::Application {
  public:
    bool onLaunchFinished() override { return true; }
    // Delivery has to call these handlers for the stage to stop and start, which the tests observe
    // through animating().
    void onEnterBackground() override { eng::stage().stopAnimation(); }
    void onEnterForeground() override { eng::stage().startAnimation(); }
};

eng::PlatformEvent lifecycle(eng::PlatformEvent::Kind kind) {
    eng::PlatformEvent e;
    e.kind = kind;
    return e;
}

class EventDeliveryTest : public EngineTest {
  protected:
    eng::RecordingAudioBackend& backend() {
        // Casting to a reference throws if the engine runs on another backend, so a wrong setup
        // fails at once.
        return dynamic_cast<eng::RecordingAudioBackend&>(engine->audio().backend());
    }
    // `first` is the call count noted earlier; only operations recorded after that point are
    // returned.
    std::vector<std::string> opsSince(std::size_t first) {
        std::vector<std::string> ops;
        for (std::size_t i = first; i < backend().calls().size(); ++i) {
            ops.push_back(backend().calls()[i].op);
        }
        return ops;
    }
    FrameLoopApp app;
};

TEST_F(EventDeliveryTest, TheBackgroundSilencesEverySoundAndTheReturnResumesWhatPlayed) {
    using Audio = eng::Audio;
    // The backend is told only what changes for it. Music already paused gets no music-pause, and
    // music the game resumes while away is held until the return, where it follows effects-resume.
    // An effect asked for while away is traced but never reaches the backend.
    const struct {
        const char* what;
        bool musicOn;                           // when the app leaves
        std::function<void(Audio&)> meanwhile;  // what the game does while away
        std::size_t gameLines;                  // the trace lines of that
        bool musicAfter;                        // what the game sees, away and back
        std::vector<std::string> ops;           // what the backend is told, away and back
    } cases[] = {
        {"the music playing",
         true,
         [](Audio&) {},
         0,
         true,
         {"music-pause", "effects-pause", "effects-resume", "music-resume"}},
        {"the music switched off before",
         false,
         [](Audio&) {},
         0,
         false,
         {"effects-pause", "effects-resume"}},
        {"the game pausing the music while away",
         true,
         [](Audio& a) { a.pauseBackgroundMusic(); },
         1,
         false,
         {"music-pause", "effects-pause", "effects-resume"}},
        {"the game resuming the music while away",
         false,
         [](Audio& a) { a.resumeBackgroundMusic(); },
         1,
         true,
         {"effects-pause", "effects-resume", "music-resume"}},
        {"an effect asked for while away",
         true,
         [](Audio& a) { a.playEffect("all star .mp3"); },
         1,
         true,
         {"music-pause", "effects-pause", "effects-resume", "music-resume"}},
    };
    Audio& audio = engine->audio();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        audio.playBackgroundMusic("MainSound.mp3", true);
        if (!c.musicOn) audio.pauseBackgroundMusic();
        audio.playEffect("all star .mp3");
        // Noted after the setup calls, so starting the music and the effect is not counted.
        const std::size_t calls = backend().calls().size();
        const std::size_t traced = trace.size();

        eng::deliverPlatformEvent(lifecycle(eng::PlatformEvent::Kind::Background), *engine, app);
        EXPECT_FALSE(engine->stage().animating());
        EXPECT_TRUE(audio.allPaused());
        // A second report of the same change is nothing new.
        eng::deliverPlatformEvent(lifecycle(eng::PlatformEvent::Kind::Background), *engine, app);
        c.meanwhile(audio);
        // This is the game's view of the music: it stays true in the first case although
        // everything is silent.
        EXPECT_EQ(audio.isBackgroundMusicPlaying(), c.musicAfter);
        eng::deliverPlatformEvent(lifecycle(eng::PlatformEvent::Kind::Foreground), *engine, app);
        eng::deliverPlatformEvent(lifecycle(eng::PlatformEvent::Kind::Foreground), *engine, app);

        EXPECT_TRUE(engine->stage().animating());
        EXPECT_FALSE(audio.allPaused());
        EXPECT_EQ(audio.isBackgroundMusicPlaying(), c.musicAfter);
        EXPECT_EQ(backend().musicPlaying(), c.musicAfter);
        // Both events were delivered twice, so an operation repeated by the second report would
        // show up here.
        EXPECT_EQ(opsSince(calls), c.ops);
        // Four lifecycle lines and the game's own call, if any; the platform's pause adds none.
        EXPECT_EQ(trace.where("lifecycle").from(traced).count(), 4u);
        // Repeated reports are still traced, hence four lifecycle lines for two real changes.
        EXPECT_EQ(trace.size() - traced, 4u + c.gameLines);
    }
}

TEST_F(EventDeliveryTest, TouchesAndResizesReachTheStage) {
    eng::Vec2 heard{-1, -1};
    auto listener = std::make_shared<eng::TouchListener>(eng::trace());
    listener->onBegan = [&heard](const std::vector<eng::Touch>& t) { heard = t.front().location; };
    scene->setTouchListener(listener);

    eng::PlatformEvent resized;
    resized.kind = eng::PlatformEvent::Kind::Resized;
    // Twice the 1136 x 640 scene on each axis, so the touch below at (1136, 640) has to be halved
    // to (568, 320).
    resized.size = {2272, 1280};
    eng::deliverPlatformEvent(resized, *engine, app);
    EXPECT_EQ(engine->stage().windowSize(), (eng::Size{2272, 1280}));

    eng::PlatformEvent touch;
    touch.kind = eng::PlatformEvent::Kind::Touch;
    touch.phase = eng::TouchPhase::Began;
    touch.touch = {0, {2272 / 2, 1280 / 2}};
    eng::deliverPlatformEvent(touch, *engine, app);
    EXPECT_EQ(heard, (eng::Vec2{568, 320})) << "the view's centre is the scene's centre";

    eng::deliverPlatformEvent(lifecycle(eng::PlatformEvent::Kind::Quit), *engine, app);
    // Quit must not go through the background handler, which would have stopped the loop.
    EXPECT_TRUE(engine->stage().animating());
}

}  // namespace
