// The play-throughs with every picture decoded as for a window, on the main thread alone and
// with helper threads: the scenes' inventories foresee every picture the play-throughs show,
// so no frame after a scene's build has to decode one that nobody wanted ahead.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <optional>
#include <ostream>
#include <set>
#include <string>

#include "engine/engine.h"
#include "kit/game_probe.h"
#include "player/game_session.h"
#include "player/script_include.h"
#include "tests/support/text_file.h"

namespace {

struct DecodingPool {
    const char* name;
    unsigned helpers;
};
void PrintTo(const DecodingPool& pool, std::ostream* out) {
    *out << pool.name;
}

class PictureDecoding : public ::testing::TestWithParam<DecodingPool> {};

// Where a frame had to decode a picture that no inventory wanted soon: scene and step.
std::set<std::string> unforeseenIn(const std::string& script, unsigned helpers) {
    GameSession::Options options;
    options.assetDir = CHAAT_SOURCE_DIR "/assets";
    options.settingsPath = "/tmp/chaat-decoding-" + std::to_string(::getpid()) + ".settings";
    options.picturesDecoded = true;
    options.decodeHelpers = helpers;
    std::set<std::string> unforeseen;
    {
        GameSession game(options);
        std::size_t seen = 0;
        game.stage().addObserver([&] {
            const std::size_t now = eng::pictureFeed().counts().unforeseen;
            if (now == seen) return;
            seen = now;
            const kit::GameProbe probe(game.stage());
            const std::optional<kit::KitchenReading> kitchen = probe.kitchen();
            unforeseen.insert(probe.sceneName() + " at step " +
                              std::to_string(kitchen ? kitchen->step : 0));
        });
        const std::string path = CHAAT_SOURCE_DIR "/scripts/" + script;
        const script::Script loaded = script::loadScript(path, harness::readFile(path));
        EXPECT_TRUE(loaded.ok()) << script;
        EXPECT_EQ(game.runner().run(loaded).exitCode, 0) << script;
    }
    std::remove(options.settingsPath.c_str());
    return unforeseen;
}

TEST_P(PictureDecoding, EveryPictureAFrameShowsWasWantedAheadByItsScene) {
    for (const char* script : {"pani_puri.script", "dahi_puri.script", "sev_puri.script"}) {
        for (const std::string& where : unforeseenIn(script, GetParam().helpers))
            ADD_FAILURE() << script << ": a frame decoded a picture no inventory foresaw, in "
                          << where;
    }
}

INSTANTIATE_TEST_SUITE_P(Pools, PictureDecoding,
                         ::testing::Values(DecodingPool{"NoHelpers", 0},
                                           DecodingPool{"FourHelpers", 4}),
                         [](const ::testing::TestParamInfo<DecodingPool>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
