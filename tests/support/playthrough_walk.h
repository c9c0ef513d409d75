#pragma once

// The game launched in-process as the program launches it, playing one of the play-through
// scripts line by line, with a look at the game before each line:
//
//   class Pictures : public harness::PlaythroughWalk<> {};
//   TEST_F(Pictures, Shots) {
//       launchGame({1920, 1080});
//       const script::RunResult result = walk("sev_puri.script", [&](const script::Command& c) {
//           if (c.kind == script::Command::Kind::Shot) ...;  // the moment of a `shot` line
//       });
//       EXPECT_EQ(result.exitCode, 0) << result.error;
//   }

#include <functional>
#include <string>

#include "app/game_application.h"
#include "engine/platform/headless/headless_platform.h"
#include "kit/kitchen_scene.h"
#include "player/script_include.h"
#include "player/script_parser.h"
#include "player/script_runner.h"
#include "tests/support/scene_fixture.h"
#include "tests/support/text_file.h"

namespace harness {

template <class Base = ::testing::Test>
class PlaythroughWalk : public SceneTest<kit::SceneLayer, Base> {
  protected:
    using Line = std::function<void(const script::Command&)>;

    // The game launched in a window of `window`, its views made by `views`.
    void launchGame(eng::Size window, eng::ViewFactory views = eng::headlessViews()) {
        this->makeEngine(window);
        this->engine->setViewFactory(std::move(views));
        GameEntryPoint();
        gameApplication()->onLaunchFinished();
    }

    // Plays scripts/`script` (its includes in place); `before` sees each line just before it
    // runs, and may end the walk there (stopWalk). A `shot` line is only seen: the picture is
    // the test's to take. Stops at the first line that fails.
    script::RunResult walk(const std::string& script, const Line& before) {
        const std::string path = CHAAT_SOURCE_DIR "/scripts/" + script;
        const script::Script whole = script::loadScript(path, readFile(path));
        if (!whole.ok()) return {3, whole.errorLine, whole.errorFile, whole.error};
        script::Runner runner(*this->engine, *gameApplication(), platform, "");
        stopped = false;
        for (const script::Command& command : whole.commands) {
            before(command);
            if (stopped) break;
            if (command.kind == script::Command::Kind::Shot) continue;
            script::Script one;
            one.commands.push_back(command);
            const script::RunResult result = runner.run(one);
            if (result.exitCode != 0) return result;
        }
        return {};
    }

    // The running scene's layer when it is a kitchen scene, else null.
    kit::KitchenScene* kitchen() const { return this->template running<kit::KitchenScene>(); }

    // Where `target` lands in the window now.
    eng::Vec2 pointOf(const script::Target& target) const {
        eng::Vec2 at;
        std::string error;
        EXPECT_TRUE(script::resolveTarget(target, this->engine->stage(), at, error)) << error;
        return at;
    }

    void stopWalk() { stopped = true; }

    eng::HeadlessPlatform platform;
    bool stopped = false;
};

}  // namespace harness
