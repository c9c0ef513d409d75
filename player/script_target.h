#pragma once

#include <string>
#include <string_view>

#include "engine/geometry.h"
#include "engine/stage.h"

namespace script {

// Where a scripted touch lands.
struct Target {
    enum class Kind {
        Node,    // a named node's bounding-box centre, moved by `point` in design units, or
                 // the point nearest it on the node named `within`
        Design,  // `point` in design coordinates, stretched to the window
        Pixels,  // `point` in window pixels, origin bottom-left
    };
    Kind kind = Kind::Design;
    std::string node;
    eng::Vec2 point;
    std::string within;
};

// "NAME", "NAME+DX,DY", "NAME-DX,-DY", "NAME@OTHER", "X,Y" or "px:X,Y"; false with `error` set
// otherwise.
bool parseTarget(std::string_view text, Target& out, std::string& error);

// The window point of `target` in the stage's running scene; false with `error` set when
// there is no such node (or no scene).
bool resolveTarget(const Target& target, const eng::Stage& stage, eng::Vec2& out,
                   std::string& error);

}  // namespace script
