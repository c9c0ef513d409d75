#pragma once

#include <memory>
#include <string>

#include "engine/node.h"

namespace eng {

// A full-window node: content size is the window size, anchored at its bottom-left corner
// at (0, 0), so its own coordinates are window pixels.
class Layer : public Node {
  public:
    Layer();
    const char* kindName() const override { return "layer"; }
};

// The root the stage runs. Its name is what the trace reports when it starts running.
class Scene : public Layer {
  public:
    static std::shared_ptr<Scene> create(std::string name = {});
    const char* kindName() const override { return "scene"; }
};

}  // namespace eng
