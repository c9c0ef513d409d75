#include "engine/platform/web/web_canvas.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cmath>
#include <iostream>
#include <string>

#include "engine/platform/sdl/sdl_renderer.h"
#include "engine/platform/sdl/sdl_view.h"

namespace eng {
namespace {

constexpr const char* kCanvas = "#canvas";

// Rounds to a whole pixel and gives at least 1, even for a canvas of no size: 360.4 at ratio 3
// gives 1081.
float devicePixels(double cssPixels, double ratio) {
    return static_cast<float>(std::max(1.0, std::round(cssPixels * ratio)));
}

// The canvas's own store of pixels, its size on the page left to the page's style, which
// the browser stretches it to.
void sizeCanvasStore(int width, int height) {
    int w = 0, h = 0;
    emscripten_get_canvas_element_size(kCanvas, &w, &h);
    if (w != width || h != height) emscripten_set_canvas_element_size(kCanvas, width, height);
}

}  // namespace

Size canvasPixels() {
    double width = 0, height = 0;
    emscripten_get_element_css_size(kCanvas, &width, &height);
    const double ratio = emscripten_get_device_pixel_ratio();
    return {devicePixels(width, ratio), devicePixels(height, ratio)};
}

bool pageIsPortrait() {
    return EM_ASM_INT({ return window.matchMedia('(orientation: portrait)').matches ? 1 : 0; }) !=
           0;
}

ViewFactory canvasViews() {
    return [](const ViewRequest& request) -> std::unique_ptr<View> {
        // SDL names the page after its window; the page has its own name.
        const std::string pageTitle = emscripten_get_window_title();
        std::string error;
        std::unique_ptr<SdlView> view = createWindowView(request, {false, false}, &error);
        emscripten_set_window_title(pageTitle.c_str());
        if (!view) {
            std::cerr << "chaat-corner: " << error << "\n";
            return nullptr;
        }
        view->sdlRenderer().drawScaledFramesThroughStore(sizeCanvasStore);
        return view;
    };
}

}  // namespace eng
