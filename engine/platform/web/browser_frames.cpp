#include "engine/platform/web/browser_frames.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include "engine/platform/sdl/sdl_view.h"
#include "engine/platform/web/web_canvas.h"

namespace eng {
namespace {

// Unpaced frames stop this long after the call began, so that the page still draws and
// answers between them.
constexpr double kUnpacedBudgetMs = 30.0;

void onBrowserFrame(void* frames) {
    static_cast<BrowserFrames*>(frames)->tick();
}

}  // namespace

void BrowserFrames::start(Stage& stage, Frame frame) {
    stage_ = &stage;
    frame_ = std::move(frame);
    // Zero frames a second: the browser's requestAnimationFrame sets the rate.
    emscripten_set_main_loop_arg(onBrowserFrame, this, 0, EM_FALSE);
}

void BrowserFrames::run(bool drawn) {
    stage_->setDrawing(drawn);
    frame_();
}

void BrowserFrames::tick() {
    if (pageIsPortrait()) {
        held_ = true;
        return;
    }
    const double now = emscripten_get_now();
    if (held_) resync();
    held_ = false;
    if (unpaced_) {
        while (unpaced_ && emscripten_get_now() - now < kUnpacedBudgetMs) run(false);
        run(true);
        resync();
        return;
    }
    for (int due = schedule_.framesDue(now); due > 0; --due) run(due == 1);
    weigh(now);
}

void BrowserFrames::weigh(double nowMs) {
    auto* view = dynamic_cast<SdlView*>(stage_->view());
    if (!view) return;
    drawScale_.hostFrame(view->sdlRenderer(), nowMs,
                         static_cast<float>(emscripten_get_device_pixel_ratio()));
}

}  // namespace eng
