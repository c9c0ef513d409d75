// A frame of the game standing still, headless and drawn, allocates nothing. The program
// counts every allocation made through operator new, which it replaces: this test has a
// program of its own.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <fstream>
#include <new>
#include <ostream>
#include <sstream>
#include <string>

#include "app/game_application.h"
#include "engine/platform/headless/headless_platform.h"
#include "engine/platform/sdl/sdl_view.h"
#include "player/script_include.h"
#include "player/script_runner.h"
#include "tests/support/scene_fixture.h"

namespace {

std::atomic<std::size_t> g_allocations{0};

void* allocate(std::size_t size) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}

}  // namespace

void* operator new(std::size_t size) {
    return allocate(size);
}
void* operator new[](std::size_t size) {
    return allocate(size);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}

namespace {

struct Drawing {
    const char* name;
    bool drawn;
};
void PrintTo(const Drawing& c, std::ostream* out) {
    *out << c.name;
}

class SteadyFrame : public harness::SceneTest<kit::SceneLayer, ::testing::TestWithParam<Drawing>> {
  protected:
    // Sev Puri from launch up to the plate waiting to be eaten by tap, the busiest scene:
    // every topping on the plate, the menu bar, the hint hand.
    void playToTheWaitingPlate() {
        makeEngine();
        GameEntryPoint();
        gameApplication()->onLaunchFinished();
        const std::string path = CHAAT_SOURCE_DIR "/scripts/sev_puri.script";
        std::ostringstream text;
        text << std::ifstream(path).rdbuf();
        const script::Script whole = script::loadScript(path, text.str());
        ASSERT_TRUE(whole.ok()) << whole.error;
        script::Script upToThePlate;
        for (const script::Command& command : whole.commands) {
            if (command.kind == script::Command::Kind::Shot && command.file == "tap_to_eat.png")
                break;
            if (command.kind != script::Command::Kind::Shot)
                upToThePlate.commands.push_back(command);
        }
        eng::HeadlessPlatform platform;
        script::Runner runner(*engine, *gameApplication(), platform, {});
        ASSERT_EQ(runner.run(upToThePlate).exitCode, 0);
        ASSERT_EQ(sceneName(), "SevPuri");
    }
};

TEST_P(SteadyFrame, TheWaitingPlateAllocatesNothing) {
    playToTheWaitingPlate();
    if (GetParam().drawn) {
        std::string error;
        auto view = eng::createOffscreenView(
            {"steady", harness::kDesignWindow, engine->media(), engine->assets()}, &error);
        ASSERT_TRUE(view) << error;
        engine->stage().setView(std::move(view));
    }
    ASSERT_GT(g_allocations.load(), 0u) << "the count sees the game's allocations";
    // The first frames put the pictures on the GPU and finish the pop-up's last moves.
    wait(2);
    const std::size_t before = g_allocations.load();
    wait(5);
    EXPECT_EQ(g_allocations.load() - before, 0u) << "allocations in 300 frames";
}

INSTANTIATE_TEST_SUITE_P(Frames, SteadyFrame,
                         ::testing::Values(Drawing{"Headless", false}, Drawing{"Drawn", true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
