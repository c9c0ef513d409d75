#pragma once

#include <memory>

#include "engine/audio.h"

namespace eng {

// Sound in the page: SDL_mixer on the browser's audio context. A browser lets that context
// run only after a gesture on the page, so every touch, click or key that finds it stopped
// starts it again; what was played before (the music of the launch) is heard from then on.
// While the page is upright the context is held stopped: the game waits silent behind the turn
// picture, and its sound (the music of the launch too) goes on when the device is turned.
// Each time the context starts running the page's console says "chaat-corner: sound on".
// Null (with a line on the console) when the page has no sound.
std::unique_ptr<AudioBackend> openPageAudio();

}  // namespace eng
