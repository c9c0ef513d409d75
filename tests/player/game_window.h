#pragma once

#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/game_application.h"
#include "engine/engine.h"
#include "engine/event_delivery.h"
#include "engine/platform/sdl/sdl_view.h"
#include "player/window_platform.h"
#include "tests/support/scene_fixture.h"

// The game launched as the program launches it, in a hidden window (or with a view that
// draws nothing), its events taken from SDL by the window platform and frames run as the
// player's loop runs them.
class GameWindow : public harness::SceneTest<> {
  protected:
    void SetUp() override {
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0) << SDL_GetError();
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    }
    void TearDown() override {
        closeGame();
        finish();
        SDL_QuitSubSystem(SDL_INIT_EVENTS);
    }

    void launch(bool drawing) {
        makeEngine();
        if (drawing) {
            engine->setViewFactory([](const eng::ViewRequest& request) {
                std::string error;
                std::unique_ptr<eng::View> view = eng::createOffscreenView(request, &error);
                EXPECT_TRUE(view) << error;
                return view;
            });
        }
        GameEntryPoint();
        gameApplication()->onLaunchFinished();
        platform = std::make_unique<WindowPlatform>(engine->stage(), false);
    }
    // The engine goes as the program's does at its end; the settings file stays.
    void closeGame() {
        platform.reset();
        if (engine) engine->stage().reset();
        engine.reset();
    }

    eng::Stage& stage() { return engine->stage(); }

    // One frame as the player's loop runs it.
    void frame() {
        for (const eng::PlatformEvent& e : platform->poll()) {
            if (e.kind != eng::PlatformEvent::Kind::Quit)
                eng::deliverPlatformEvent(e, *engine, *gameApplication());
        }
        stage().frame();
    }
    void play(double seconds) {
        for (eng::Ticks end = now() + eng::secondsToTicks(seconds); now() < end;) frame();
    }
    bool playUntilScene(const std::string& name, double seconds) {
        for (eng::Ticks end = now() + eng::secondsToTicks(seconds); sceneName() != name;) {
            if (now() > end) return false;
            frame();
        }
        return true;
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
    eng::Vec2 onScreen(const eng::Node* node) {
        return stage().sceneToView().apply(centreOf(node));
    }

    std::unique_ptr<WindowPlatform> platform;
};
