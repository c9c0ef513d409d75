/*
 * Supplies a windowless view holding a title, a size and an optional renderer, with negative sizes
 * stored as 0, and a factory for such views.
 */
#include "engine/platform/headless/headless_view.h"

namespace eng {

HeadlessView::HeadlessView(std::string title, int width, int height,
                           std::unique_ptr<Renderer> renderer)
    : title_(std::move(title)),
      width_(width > 0 ? width : 0),
      height_(height > 0 ? height : 0),
      renderer_(std::move(renderer)) {}

Engine::ViewFactory headlessViews() {
    return [](const std::string& title, Size size) -> std::unique_ptr<View> {
        // Fractions of a pixel are dropped, and with no renderer passed, renderer() returns null.
        return std::make_unique<HeadlessView>(title, static_cast<int>(size.width),
                                              static_cast<int>(size.height));
    };
}

}  // namespace eng
