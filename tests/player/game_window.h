#pragma once

#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <memory>
#include <string>

#include "app/game_application.h"
#include "engine/engine.h"
#include "engine/event_delivery.h"
#include "engine/platform/headless/headless_view.h"
#include "engine/platform/sdl/sdl_backends.h"
#include "engine/platform/sdl/sdl_view.h"
#include "kit/scene_layer.h"
#include "player/window_platform.h"

// The game launched as the program launches it, in a hidden window (or with a view that
// draws nothing), its events taken from SDL by the window platform.
class GameWindow : public ::testing::Test {
  protected:
    void SetUp() override {
        ::unlink(settingsPath().c_str());
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0) << SDL_GetError();
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    }
    void TearDown() override {
        closeGame();
        SDL_QuitSubSystem(SDL_INIT_EVENTS);
        ::unlink(settingsPath().c_str());
    }

    void launch(bool drawing) {
        eng::Engine::Options options;
        options.assetDir = CHAAT_SOURCE_DIR "/assets";
        engine = std::make_unique<eng::Engine>(options, eng::sdlBackends(settingsPath()));
        if (drawing) {
            engine->setViewFactory([](const std::string& title, eng::Size size) {
                std::string error;
                std::unique_ptr<eng::View> view = eng::createOffscreenView(title, size, &error);
                EXPECT_TRUE(view) << error;
                return view;
            });
        } else {
            engine->setViewFactory(eng::headlessViews());
        }
        GameEntryPoint();
        gameApplication()->onLaunchFinished();
        platform = std::make_unique<WindowPlatform>(engine->stage(), false);
    }
    void closeGame() {
        platform.reset();
        if (engine) engine->stage().reset();
        engine.reset();
    }

    eng::Stage& stage() { return engine->stage(); }
    kit::SceneLayer* layer() {
        eng::Scene* scene = stage().runningScene();
        if (!scene || scene->children().empty()) return nullptr;
        return dynamic_cast<kit::SceneLayer*>(scene->children().front().get());
    }

    // One frame as the player's loop runs it.
    void frame() {
        for (const eng::PlatformEvent& e : platform->poll()) {
            if (e.kind != eng::PlatformEvent::Kind::Quit)
                eng::deliverPlatformEvent(e, *gameApplication());
        }
        stage().frame();
    }
    void wait(double seconds) {
        for (int i = static_cast<int>(seconds * 60 + 0.5); i > 0; --i) frame();
    }
    bool waitFor(const std::string& scene, double seconds) {
        for (int i = static_cast<int>(seconds * 60); i > 0; --i) {
            if (stage().runningScene() && stage().runningScene()->name() == scene) return true;
            frame();
        }
        return false;
    }

    // A click of the mouse at a point of the window (pixels, origin bottom-left).
    void click(eng::Vec2 at) {
        const int x = static_cast<int>(at.x + 0.5f);
        const int y = static_cast<int>(stage().windowSize().height - at.y + 0.5f);
        for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
            SDL_Event e{};
            e.type = type;
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = x;
            e.button.y = y;
            ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
        }
        frame();
    }
    // Where the window shows a node's box centre.
    eng::Vec2 onScreen(const eng::Node& node) {
        const eng::Vec2 centre = node.parent()->toWorldSpace(node.boundingBox().center());
        return stage().sceneToView().apply(centre);
    }

    static std::string settingsPath() {
        return "/tmp/chaat-window-test-" + std::to_string(::getpid()) + ".txt";
    }

    std::unique_ptr<eng::Engine> engine;
    std::unique_ptr<WindowPlatform> platform;
};
