#pragma once

#include <memory>
#include <string>

#include "engine/node.h"

namespace eng {

// A full-window node, anchored at its bottom-left corner at (0, 0): made with the window's
// size, its own coordinates are window pixels.
class Layer : public Node {
  public:
    explicit Layer(Size size = {});
    const char* kindName() const override { return "layer"; }
};

// The root the stage runs. Its name is what the trace reports when it starts running; its
// size is the window size its layout was built for.
class Scene : public Layer {
  public:
    using Layer::Layer;
    static std::shared_ptr<Scene> create(std::string name = {}, Size size = {});
    const char* kindName() const override { return "scene"; }
};

}  // namespace eng
