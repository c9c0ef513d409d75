// Opens a window with a small test scene: a disc follows the mouse, a tap spins it, a label
// and a particle fountain from the asset folder show that text and particles draw.
// Usage: window-demo [WIDTHxHEIGHT]

#include <SDL.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "engine/actions.h"
#include "engine/engine.h"
#include "engine/label.h"
#include "engine/layer.h"
#include "engine/particle_system.h"
#include "engine/platform/sdl/sdl_audio.h"
#include "engine/platform/sdl/sdl_backends.h"
#include "engine/platform/sdl/sdl_events.h"
#include "engine/platform/sdl/sdl_view.h"
#include "engine/sprite.h"
#include "engine/touch.h"

namespace {

// Draws the disc in memory, four bytes a pixel, so the demo needs no picture file for it. The
// buffer's size is computed in size_t, as the cast comes before the multiplications.
std::shared_ptr<eng::Texture> discPicture(int diameter) {
    eng::Image image;
    image.width = image.height = diameter;
    image.rgba.assign(static_cast<std::size_t>(diameter) * diameter * 4, 0);
    const float r = diameter * 0.5f;
    for (int y = 0; y < diameter; ++y) {
        for (int x = 0; x < diameter; ++x) {
            // Distance from the pixel's centre, hence the 0.5, to the middle of the picture. For a
            // diameter of 96, r is 48.
            const float d = std::hypot(x + 0.5f - r, y + 0.5f - r);
            std::uint8_t* px = &image.rgba[(static_cast<std::size_t>(y) * diameter + x) * 4];
            px[0] = 250;
            // Green grows down the rows, from 120 at y = 0 to 218 at y = 95 of 96, so it stays
            // within a byte.
            px[1] = static_cast<std::uint8_t>(120 + 100 * y / diameter);
            px[2] = 40;
            // Solid up to one pixel inside the rim, then fading to nothing across that last pixel:
            // with r = 48, d = 47.5 gives 127.
            px[3] = static_cast<std::uint8_t>(d < r - 1 ? 255 : d < r ? 255 * (r - d) : 0);
        }
    }
    return std::make_shared<eng::Texture>("disc", std::move(image));
}

// Without an argument the default size stands. Both numbers must be read: "800" yields one and
// ends the program with status 2, before any engine or window exists.
eng::Size sizeFromArgument(int argc, char** argv) {
    int w = 1136, h = 640;
    if (argc > 1 && std::sscanf(argv[1], "%dx%d", &w, &h) != 2) {
        std::fprintf(stderr, "window-demo: size must look like 1136x640\n");
        std::exit(2);
    }
    return {static_cast<float>(w), static_cast<float>(h)};
}

}  // namespace

int main(int argc, char** argv) {
    const eng::Size size = sizeFromArgument(argc, argv);
    eng::Engine::Options options;
    options.assetDir = CHAAT_ASSET_DIR;
    options.windowSize = size;
    eng::Engine engine(options, eng::sdlBackends("", eng::SdlMixerAudio::open()));

    std::string error;
    // Made after the engine, whose media and assets it takes. A null view ends the program here,
    // before the stage is given anything.
    auto view = eng::createWindowView(
        {"Chaat Corner window demo", size, engine.media(), engine.assets()}, {false}, &error);
    if (!view) {
        std::fprintf(stderr, "window-demo: %s\n", error.c_str());
        return 1;
    }
    eng::Stage& stage = engine.stage();
    // The stage owns the view from here on and the local is empty, so the loop asks stage.view()
    // for the size.
    stage.setView(std::move(view));

    auto scene = eng::Scene::create("demo", size);
    auto label =
        eng::Label::create(engine.fonts(), "Move the mouse, tap to spin", "ARLRDBD_0.TTF", 40);
    label->setPosition(size.width * 0.5f, size.height - 60);
    scene->addChild(label, 1);
    auto fountain = eng::ParticleSystem::create(engine.particles(), "Bg_Particle.plist");
    fountain->setPosition(size.width * 0.5f, size.height * 0.4f);
    scene->addChild(fountain, 0);
    auto disc = std::make_shared<eng::Sprite>(engine.textures());
    disc->setTexture(discPicture(96));
    scene->addChild(disc, 2);
    // `disc` itself lives until main returns, so this plain pointer stays valid for the touch
    // callback and for the loop.
    eng::Sprite* discRaw = disc.get();

    auto listener = std::make_shared<eng::TouchListener>(engine.trace());
    // Runs on every touch that begins, wherever it lands, since the touches are not looked at.
    listener->onBegan = [discRaw](const std::vector<eng::Touch>&) {
        discRaw->runAction(eng::rotateBy(0.5, 360));
    };
    scene->setTouchListener(listener);
    stage.runWithScene(scene);

    eng::SdlEventPump pump;
    eng::FramePacer pacer;
    for (bool running = true; running;) {
        // Read anew on each pass, because a Resized event may have changed the size since the last
        // one.
        const eng::Size window{static_cast<float>(stage.view()->widthPixels()),
                               static_cast<float>(stage.view()->heightPixels())};
        for (const eng::PlatformEvent& e : pump.poll(window)) {
            // Quit only clears the flag: the remaining events and one more frame are still handled
            // before the loop ends.
            if (e.kind == eng::PlatformEvent::Kind::Quit) running = false;
            if (e.kind == eng::PlatformEvent::Kind::Background) stage.stopAnimation();
            if (e.kind == eng::PlatformEvent::Kind::Foreground) stage.startAnimation();
            if (e.kind == eng::PlatformEvent::Kind::Touch) stage.dispatchTouch(e.phase, {e.touch});
            if (e.kind == eng::PlatformEvent::Kind::Resized) stage.resize(e.size);
        }
        int x = 0, y = 0;
        // Asked after the poll, since SDL refreshes the stored mouse state as events are pumped.
        SDL_GetMouseState(&x, &y);
        // SDL counts y from the top, the scene from the bottom: in a window 640 high, a mouse at y
        // = 100 puts the disc at 540.
        discRaw->setPosition(static_cast<float>(x), window.height - static_cast<float>(y));
        stage.frame();
        pacer.waitForNextFrame();
    }
    // Done while the engine and the scene's objects are all still alive; the locals are destroyed
    // only after main returns.
    stage.reset();
    return 0;
}
