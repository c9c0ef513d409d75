#include "engine/platform/web/web_audio.h"

#include <emscripten.h>

#include <iostream>
#include <string>

#include "engine/platform/sdl/sdl_audio.h"

// Touch end and pointer up, not touch start: only those count as a gesture in every browser.
// The listeners stay, as a phone that was locked may stop the context again.
// JavaScript, which the formatter would take apart.
// clang-format off
EM_JS(void, chaat_start_audio_on_gestures, (), {
    var context = Module['SDL2'] && Module['SDL2'].audioContext;
    if (!context) return;
    var resume = function() {
        if (context.state !== 'running') context.resume();
    };
    ['touchend', 'pointerup', 'mousedown', 'keydown'].forEach(function(type) {
        document.addEventListener(type, resume, true);
    });
    var running = false;
    var report = function() {
        if (running === (context.state === 'running')) return;
        running = !running;
        if (running) console.log('chaat-corner: sound on');
    };
    context.addEventListener('statechange', report);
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
