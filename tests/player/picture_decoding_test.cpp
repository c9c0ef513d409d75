// The play-throughs with their pictures only measured, as the headless program plays them,
// and decoded for real as for a window (on the main thread alone, and with helper threads):
// the trace is the same byte for byte, and the scenes' inventories foresee every picture the
// play-throughs show.
#include <gtest/gtest.h>
#include <unistd.h>

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/game_application.h"
#include "app/game_scenes.h"
#include "engine/engine.h"
#include "engine/platform/headless/headless_platform.h"
#include "engine/platform/headless/headless_view.h"
#include "engine/platform/sdl/sdl_backends.h"
#include "engine/recording_audio_backend.h"
#include "kit/game_probe.h"
#include "kit/level_index.h"
#include "player/script_include.h"
#include "player/script_runner.h"
#include "tests/support/text_file.h"

namespace {

struct Pictures {
    bool onlyMeasured;
    unsigned processors;
};
constexpr Pictures kMeasured{true, 4};
constexpr Pictures kDecodedAlone{false, 1};
constexpr Pictures kDecodedByHelpers{false, 4};

struct Played {
    std::string trace;
    // Where a frame had to decode a picture no inventory wanted soon: scene and step.
    std::set<std::string> unforeseen;
};

Played play(const std::string& script, Pictures pictures) {
    const std::string settings = "/tmp/chaat-decoding-" + std::to_string(::getpid()) + ".settings";
    ::unlink(settings.c_str());
    Played played;
    // As a fresh process starts: the dish the last play chose would be traced as changed.
    Level_Index = 1;
    {
        eng::Engine::Options options;
        options.assetDir = CHAAT_SOURCE_DIR "/assets";
        options.picturesOnlyMeasured = pictures.onlyMeasured;
        eng::Engine::Backends backends =
            eng::sdlBackends(settings, std::make_unique<eng::RecordingAudioBackend>());
        backends.processors = pictures.processors;
        eng::Engine engine(options, std::move(backends));
        engine.setViewFactory(eng::headlessViews());
        engine.trace().setSink([&](const std::string& line) { played.trace += line + "\n"; });
        registerGameScenes();
        GameEntryPoint();
        gameApplication()->onLaunchFinished();
        std::size_t unforeseen = 0;
        eng::Stage& stage = engine.stage();
        stage.addObserver([&] {
            const std::size_t now = engine.pictureFeed().counts().unforeseen;
            if (now == unforeseen) return;
            unforeseen = now;
            const kit::GameProbe probe(stage);
            const std::optional<kit::KitchenReading> kitchen = probe.kitchen();
            played.unforeseen.insert(probe.sceneName() + " at step " +
                                     std::to_string(kitchen ? kitchen->step : 0));
        });
        const std::string path = CHAAT_SOURCE_DIR "/scripts/" + script;
        const script::Script loaded = script::loadScript(path, harness::readFile(path));
        EXPECT_TRUE(loaded.ok()) << script;
        eng::HeadlessPlatform platform;
        script::Runner runner(engine, *gameApplication(), platform, "");
        EXPECT_EQ(runner.run(loaded).exitCode, 0) << script;
        stage.reset();
    }
    ::unlink(settings.c_str());
    return played;
}

class PictureDecoding : public ::testing::TestWithParam<const char*> {};

TEST_P(PictureDecoding, ThePlayThroughTracesTheSameWhetherPicturesAreMeasuredOrDecoded) {
    const std::string measured = play(GetParam(), kMeasured).trace;
    ASSERT_FALSE(measured.empty());
    EXPECT_TRUE(play(GetParam(), kDecodedAlone).trace == measured)
        << "decoded on the main thread alone, the trace differs";
    EXPECT_TRUE(play(GetParam(), kDecodedByHelpers).trace == measured)
        << "decoded with helper threads, the trace differs";
}

TEST_P(PictureDecoding, EveryPictureAFrameShowsWasWantedAheadByItsScene) {
    for (const Pictures pictures : {kDecodedAlone, kDecodedByHelpers}) {
        const Played played = play(GetParam(), pictures);
        for (const std::string& where : played.unforeseen) {
            ADD_FAILURE() << "a picture no inventory foresaw was decoded for a frame in " << where
                          << " (" << pictures.processors << " processors)";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(PlayThroughs, PictureDecoding,
                         ::testing::Values("pani_puri.script", "dahi_puri.script",
                                           "sev_puri.script"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             std::string name = info.param;
                             return name.substr(0, name.find('.'));
                         });

}  // namespace
