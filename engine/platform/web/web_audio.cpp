#include "engine/platform/web/web_audio.h"

#include <emscripten.h>

#include <iostream>
#include <string>

#include "engine/platform/sdl/sdl_audio.h"

// Touch end and pointer up, not touch start: only those count as a gesture in every browser.
// The listeners stay, as a phone that was locked may stop the context again. While the page is
// upright the game waits behind the turn picture, and the context is held stopped, so that
// nothing sounds there; turning the device starts it again (or the next gesture does, where
// the browser wants one), and with it the music the launch started.
// JavaScript, which the formatter would take apart.
// clang-format off
EM_JS(void, chaat_start_audio_on_gestures, (), {
    var context = Module['SDL2'] && Module['SDL2'].audioContext;
    if (!context) return;
    var upright = window.matchMedia('(orientation: portrait)');
    // SDL starts the context at the first touch itself; upright, that start waits.
    var resume = context.resume.bind(context);
    context.resume = function() {
        return upright.matches ? Promise.resolve() : resume();
    };
    var ignore = function() {};
    var follow = function() {
        if (upright.matches) {
            if (context.state === 'running') context.suspend().catch(ignore);
        } else if (context.state !== 'running') {
            resume().catch(ignore);
        }
    };
    ['touchend', 'pointerup', 'mousedown', 'keydown'].forEach(function(type) {
        document.addEventListener(type, follow, true);
    });
    if (upright.addEventListener) {
        upright.addEventListener('change', follow);
    } else {
        upright.addListener(follow);
    }
    var running = false;
    var report = function() {
        if (running === (context.state === 'running')) return;
        running = !running;
        if (running) console.log('chaat-corner: sound on');
    };
    context.addEventListener('statechange', function() {
        // A context that starts while upright (a resume asked for earlier) is stopped again.
        if (upright.matches && context.state === 'running') context.suspend().catch(ignore);
        report();
    });
    follow();
    report();
});
// clang-format on

namespace eng {

std::unique_ptr<AudioBackend> openPageAudio() {
    std::string error;
    std::unique_ptr<AudioBackend> mixer = SdlMixerAudio::open(&error);
    if (!mixer) {
        std::cerr << "chaat-corner: playing without sound: " << error << "\n";
        return nullptr;
    }
    chaat_start_audio_on_gestures();
    return mixer;
}

}  // namespace eng
