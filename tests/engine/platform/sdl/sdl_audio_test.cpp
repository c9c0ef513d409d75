#include "engine/platform/sdl/sdl_audio.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/event_delivery.h"
#include "engine/platform/sdl/sdl_backends.h"
#include "engine/platform/sdl/sdl_events.h"
#include "engine/platform/sdl/sdl_view.h"
#include "tests/support/damaged_sound.h"
#include "tests/support/text_file.h"

namespace {

constexpr int kRate = 44100;
// The mixer's output: 16-bit stereo.
constexpr std::size_t kBytesPerSecond = kRate * 2 * 2;
// What may still be on its way out of the mixer when something changes.
constexpr std::size_t kInFlight = kBytesPerSecond / 10;

// A mono 16-bit sine tone as a WAV file (0 Hz: silence).
void writeTone(const std::string& path, double seconds, double hz) {
    const auto frames = static_cast<std::uint32_t>(seconds * kRate);
    std::vector<std::int16_t> samples(frames);
    for (std::uint32_t i = 0; i < frames; ++i) {
        samples[i] = static_cast<std::int16_t>(12000 * std::sin(2 * M_PI * hz * i / kRate));
    }
    auto u32 = [](std::ofstream& o, std::uint32_t v) { o.write(reinterpret_cast<char*>(&v), 4); };
    auto u16 = [](std::ofstream& o, std::uint16_t v) { o.write(reinterpret_cast<char*>(&v), 2); };
    std::ofstream o(path, std::ios::binary);
    o.write("RIFF", 4);
    u32(o, 36 + frames * 2);
    o.write("WAVEfmt ", 8);
    u32(o, 16);
    u16(o, 1);
    u16(o, 1);
    u32(o, kRate);
    u32(o, kRate * 2);
    u16(o, 2);
    u16(o, 16);
    o.write("data", 4);
    u32(o, frames * 2);
    o.write(reinterpret_cast<const char*>(samples.data()), frames * 2);
}

// The mixer writing into a file through SDL's "disk" audio driver, in real time.
class MixerOnDisk : public ::testing::Test {
  protected:
    void SetUp() override {
        char pattern[] = "/tmp/chaat-audio-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir_ = pattern;
        const char* driver = std::getenv("SDL_AUDIODRIVER");
        savedDriver_ = driver ? driver : "";
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", output().c_str(), 1);
        std::string error;
        audio_ = eng::SdlMixerAudio::open(&error);
        ASSERT_TRUE(audio_) << error;
    }

    void TearDown() override {
        audio_.reset();
        setenv("SDL_AUDIODRIVER", savedDriver_.c_str(), 1);
        unsetenv("SDL_DISKAUDIOFILE");
        std::filesystem::remove_all(dir_);
    }

    std::string output() const { return dir_ + "/out.raw"; }
    std::string file(const std::string& name) const { return dir_ + "/" + name; }

    std::size_t written() const {
        std::error_code ec;
        const auto size = std::filesystem::file_size(output(), ec);
        return ec ? 0 : static_cast<std::size_t>(size);
    }

    // Lets the mixer run until `bytes` more have been written (with a guard against a
    // driver that never writes).
    std::size_t runFor(std::size_t bytes) {
        const std::size_t target = written() + bytes;
        for (int guard = 0; guard < 1000 && written() < target; ++guard) SDL_Delay(5);
        return written();
    }

    // The samples written between two byte offsets, left and right in turn.
    std::vector<std::int16_t> samples(std::size_t from, std::size_t to) const {
        std::ifstream in(output(), std::ios::binary);
        in.seekg(static_cast<std::streamoff>(from));
        std::vector<std::int16_t> out((to - from) / 2);
        in.read(reinterpret_cast<char*>(out.data()), static_cast<std::streamsize>(out.size() * 2));
        return out;
    }
    // The loudest sample written between two byte offsets, of both sides or of one (0 left,
    // 1 right).
    int peak(std::size_t from, std::size_t to, int side = -1) const {
        const std::vector<std::int16_t> all = samples(from, to);
        int loudest = 0;
        for (std::size_t i = 0; i < all.size(); ++i) {
            if (side < 0 || static_cast<int>(i % 2) == side)
                loudest = std::max(loudest, std::abs(int(all[i])));
        }
        return loudest;
    }

    std::string dir_, savedDriver_;
    std::unique_ptr<eng::SdlMixerAudio> audio_;
};

constexpr int kSilence = 50;
constexpr int kSound = 2000;

TEST_F(MixerOnDisk, EffectsPlayAndStopAllSilencesThem) {
    writeTone(file("tone.wav"), 2.0, 440);
    const std::string gameSound = CHAAT_SOURCE_DIR "/assets/all star .mp3";
    const struct {
        const char* what;
        std::string path;
    } effects[] = {{"a WAV tone", file("tone.wav")}, {"one of the game's MP3 sounds", gameSound}};
    for (const auto& e : effects) {
        const std::size_t start = runFor(kInFlight);
        audio_->playEffect(e.path, 1.0f, 0.0f, 1.0f);
        const std::size_t end = runFor(kBytesPerSecond / 2);
        EXPECT_GT(peak(start, end), kSound) << e.what;
        audio_->stopAllEffects();
        const std::size_t settled = runFor(kInFlight);
        EXPECT_LT(peak(settled, runFor(kBytesPerSecond / 4)), kSilence) << e.what;
    }
    // A missing or broken file is absorbed and plays nothing.
    std::ofstream(file("broken.wav")) << "not a sound";
    for (const std::string& bad : {file("absent.wav"), file("broken.wav")}) {
        const std::size_t start = runFor(kInFlight);
        audio_->playEffect(bad, 1.0f, 0.0f, 1.0f);
        EXPECT_LT(peak(start, runFor(kBytesPerSecond / 4)), kSilence) << bad;
    }
}

TEST_F(MixerOnDisk, AClickWithADamagedTagPlaysAsAnEffectAndAsMusic) {
    harness::writeClickWithDamagedTag(file("click.mp3"));
    const std::size_t start = runFor(kInFlight);
    audio_->playEffect(file("click.mp3"), 1.0f, 0.0f, 1.0f);
    EXPECT_GT(peak(start, runFor(kBytesPerSecond / 2)), kSound) << "the click is heard";

    // Far shorter than a second: still sounding a second on only as a tune that loops.
    audio_->playMusic(file("click.mp3"), true);
    EXPECT_TRUE(audio_->musicPlaying());
    const std::size_t looped = runFor(kBytesPerSecond);
    EXPECT_GT(peak(looped - kBytesPerSecond / 2, looped), kSound) << "the tune loops";
}

TEST_F(MixerOnDisk, ASoundOnlyPartOfWhichDecodesPlaysNothingAsAnEffectOrAsMusic) {
    // The click's first frames decode; then a tune at another rate runs on in the same file.
    const std::string pack = CHAAT_SOURCE_DIR "/assets/";
    std::ofstream(file("joined.mp3"), std::ios::binary)
        << harness::readFile(pack + "PlayButton.mp3")
        << harness::readFile(pack + "MainSound.mp3").substr(0, 20000);
    const std::size_t start = runFor(kInFlight);
    audio_->playEffect(file("joined.mp3"), 1.0f, 0.0f, 1.0f);
    audio_->playMusic(file("joined.mp3"), true);
    EXPECT_FALSE(audio_->musicPlaying());
    EXPECT_LT(peak(start, runFor(kBytesPerSecond / 2)), kSilence);
}

TEST_F(MixerOnDisk, PanAndGainShapeAnEffect) {
    writeTone(file("tone.wav"), 2.0, 440);
    const std::size_t start = runFor(kInFlight);
    audio_->playEffect(file("tone.wav"), 1.0f, 1.0f, 0.5f);  // hard right, half as loud
    const std::size_t end = runFor(kBytesPerSecond / 2);
    std::ifstream in(output(), std::ios::binary);
    in.seekg(static_cast<std::streamoff>(start + kInFlight));
    std::vector<std::int16_t> samples((end - start - kInFlight) / 2);
    in.read(reinterpret_cast<char*>(samples.data()),
            static_cast<std::streamsize>(samples.size() * 2));
    int left = 0, right = 0;
    for (std::size_t i = 0; i + 1 < samples.size(); i += 2) {
        left = std::max(left, std::abs(int(samples[i])));
        right = std::max(right, std::abs(int(samples[i + 1])));
    }
    EXPECT_LT(left, kSilence);
    // Every channel plays at 40 of 128; half gain halves that.
    EXPECT_NEAR(right, 12000 * 20 / 128, 150) << "a 12000 tone at half gain";
}

TEST_F(MixerOnDisk, MusicLoopsAndPausesAndResumes) {
    // A quarter-second tune: still sounding a second later only if it loops.
    writeTone(file("tune.wav"), 0.25, 330);
    EXPECT_FALSE(audio_->musicPlaying());
    audio_->playMusic(file("tune.wav"), true);
    EXPECT_TRUE(audio_->musicPlaying());
    const std::size_t start = runFor(kBytesPerSecond);
    EXPECT_GT(peak(start - kBytesPerSecond / 4, start), kSound) << "played past its own end";

    audio_->pauseMusic();
    EXPECT_FALSE(audio_->musicPlaying());
    const std::size_t paused = runFor(kInFlight);
    EXPECT_LT(peak(paused, runFor(kBytesPerSecond / 4)), kSilence) << "silent while paused";

    audio_->resumeMusic();
    EXPECT_TRUE(audio_->musicPlaying());
    const std::size_t resumed = runFor(kInFlight);
    EXPECT_GT(peak(resumed, runFor(kBytesPerSecond / 4)), kSound) << "sounding again";

    audio_->playMusic(file("absent.wav"), true);
    EXPECT_FALSE(audio_->musicPlaying()) << "a missing tune stops the old one and plays nothing";
}

// The full-scale samples of a stretch: where the mix clipped.
int clipped(const std::vector<std::int16_t>& samples) {
    return static_cast<int>(std::count_if(
        samples.begin(), samples.end(), [](std::int16_t s) { return s >= 32767 || s <= -32767; }));
}

TEST_F(MixerOnDisk, TheTuneAndTheThreeLoudestSoundsTogetherDoNotClip) {
    // The pack's loudest other sounds by peak, all at once over the tune, none of them a
    // word (so the tune is not lowered).
    const std::string pack = CHAAT_SOURCE_DIR "/assets/";
    audio_->playMusic(pack + "MainSound.mp3", true);
    const std::size_t start = runFor(kInFlight);
    for (const char* loudest : {"awesome1.mp3", "well_done_01.mp3", "Awesome.mp3"})
        audio_->playEffect(pack + loudest, 1.0f, 0.0f, 1.0f);
    const std::vector<std::int16_t> mix = samples(start, runFor(kBytesPerSecond * 3 / 2));
    EXPECT_GT(peak(start, written()), 8000) << "all of them sounding";
    EXPECT_EQ(clipped(mix), 0);
}

TEST_F(MixerOnDisk, ASpokenWordLowersTheMusicAndTheMusicComesBack) {
    // A steady tune, and a "word" that is silent, so that the mix is the tune alone.
    writeTone(file("tune.wav"), 0.25, 330);
    writeTone(file("word.wav"), 0.6, 0);
    constexpr int kTune = 12000 * 40 / 128;   // the tune at its channel's volume
    constexpr std::size_t kBlock = 1024 * 4;  // the mixer's block, in bytes
    auto at = [](std::size_t from, double seconds) {
        return from + static_cast<std::size_t>(seconds * kRate) * 4;
    };
    audio_->playMusic(file("tune.wav"), true);
    const std::size_t before = runFor(kInFlight);
    EXPECT_NEAR(peak(before, runFor(kBytesPerSecond / 4)), kTune, 100);

    // An effect is no word: the tune stays as it is.
    audio_->playEffect(file("word.wav"), 1.0f, 0.0f, 1.0f);
    const std::size_t effect = runFor(kInFlight);
    EXPECT_NEAR(peak(effect, runFor(kBytesPerSecond / 4)), kTune, 100);
    runFor(kBytesPerSecond / 2);

    // The word starts with the first block mixed after the call, one block on at most; the
    // tune is 6 dB down within 80 ms of that, for as long as the word lasts.
    const std::size_t said = written();
    audio_->playSpeech(file("word.wav"));
    const std::size_t ducked = runFor(at(said, 0.6) - said);
    EXPECT_NEAR(peak(at(said + kBlock, 0.08), ducked), kTune / 2, 100) << "down by half";
    // Back over 400 ms after the word's end: half-way there after 200 ms, all the way after.
    runFor(at(said + kBlock, 0.85) - written());
    const int halfway = peak(at(said, 0.75), at(said, 0.85));
    EXPECT_GT(halfway, kTune / 2 + 200);
    EXPECT_LT(halfway, kTune - 200);
    const std::size_t back = runFor(at(said + kBlock, 1.05) - written());
    EXPECT_NEAR(peak(back, runFor(kBytesPerSecond / 4)), kTune, 100) << "the tune is back";
}

// An app in the background is silent and comes back with exactly what it was playing: the
// mixer owned by an engine, a hidden window whose minimising and restoring SDL reports.
class AppOnDisk : public MixerOnDisk {
  protected:
    class FrameLoopApp : public eng::Application {
      public:
        bool onLaunchFinished() override { return true; }
        void onEnterBackground() override { eng::stage().stopAnimation(); }
        void onEnterForeground() override { eng::stage().startAnimation(); }
    };

    void SetUp() override {
        MixerOnDisk::SetUp();
        if (HasFatalFailure()) return;
        eng::Engine::Options options;
        options.assetDir = dir_;
        engine_ = std::make_unique<eng::Engine>(
            options, eng::sdlBackends(file("settings.txt"), std::move(audio_)));
        std::string error;
        view_ = eng::createOffscreenView({"test", {200, 100}, engine_->media(), engine_->assets()},
                                         &error);
        ASSERT_TRUE(view_) << error;
    }
    void TearDown() override {
        view_.reset();
        engine_.reset();
        MixerOnDisk::TearDown();
    }

    // The window minimised or restored, as the player's loop hears of it.
    void window(Uint8 change) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = change;
        e.window.windowID = view_->windowId();
        ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
        for (const eng::PlatformEvent& event : pump_.poll({200, 100}))
            eng::deliverPlatformEvent(event, *engine_, app_);
    }

    std::unique_ptr<eng::Engine> engine_;
    std::unique_ptr<eng::SdlView> view_;
    eng::SdlEventPump pump_;
    FrameLoopApp app_;
};

TEST_F(AppOnDisk, TheBackgroundIsSilentAndTheReturnResumesExactlyWhatPlayed) {
    writeTone(file("tune.wav"), 0.25, 330);
    writeTone(file("long.wav"), 1.5, 440);
    eng::Audio& audio = engine_->audio();
    for (bool musicOn : {true, false}) {
        SCOPED_TRACE(musicOn ? "music on" : "music switched off");
        audio.playBackgroundMusic("tune.wav", true);
        if (!musicOn) audio.pauseBackgroundMusic();
        // The effect on the right only: the left side is the music alone.
        audio.playEffect("long.wav", 1.0f, 1.0f, 1.0f);
        runFor(kBytesPerSecond / 2);

        window(SDL_WINDOWEVENT_MINIMIZED);
        ASSERT_FALSE(engine_->stage().animating());
        EXPECT_EQ(audio.isBackgroundMusicPlaying(), musicOn) << "the game sees no change";
        const std::size_t away = runFor(kInFlight);
        EXPECT_LT(peak(away, runFor(kBytesPerSecond / 2)), kSilence) << "silent in the background";

        window(SDL_WINDOWEVENT_RESTORED);
        ASSERT_TRUE(engine_->stage().animating());
        const std::size_t back = runFor(kInFlight);
        const std::size_t later = runFor(kBytesPerSecond / 2);
        const int music = peak(back, later, 0);
        if (musicOn) {
            EXPECT_GT(music, kSound) << "the music plays again";
        } else {
            EXPECT_LT(music, kSilence) << "the music stays off";
        }
        EXPECT_GT(peak(back, later, 1), music + kSound) << "the effect goes on";
        // From where it stopped: about one of its one and a half seconds was left, so a
        // quarter of a second after that it is over (started afresh it would still play).
        const std::size_t over = runFor(kBytesPerSecond * 3 / 4);
        const std::size_t end = runFor(kBytesPerSecond / 4);
        EXPECT_LT(peak(over, end, 1), peak(over, end, 0) + kSilence) << "the effect is over";
        audio.pauseBackgroundMusic();
    }
}

}  // namespace
