/*
 * Makes views that are only a title and a size; those from the factory get no renderer, so their
 * renderer() returns null.
 */
#include "engine/platform/headless/headless_view.h"

namespace eng {

// A negative width or height becomes 0.
HeadlessView::HeadlessView(std::string title, int width, int height,
                           std::unique_ptr<Renderer> renderer)
    : title_(std::move(title)),
      width_(width > 0 ? width : 0),
      height_(height > 0 ? height : 0),
      renderer_(std::move(renderer)) {}

ViewFactory headlessViews() {
    return [](const ViewRequest& request) -> std::unique_ptr<View> {
        return std::make_unique<HeadlessView>(request.title, static_cast<int>(request.size.width),
                                              static_cast<int>(request.size.height));
    };
}

}  // namespace eng
