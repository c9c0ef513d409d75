/*
 * Turns the text of a scripted touch's target into a window point, in two steps that meet in
 * Target. Parsing looks at the text alone and picks the kind of target, so it needs no running
 * scene. Resolving reads the stage each time it is called, so a node's place and the scene's size
 * are those of that moment. Design points and node positions pass through the stage's
 * scene-to-view transform, while pixel points skip it.
 */
#include "player/script_target.h"

#include <algorithm>

#include "kit/game_probe.h"
#include "player/script_text.h"

namespace script {
namespace {

constexpr float kDesignWidth = 1136.0f;
constexpr float kDesignHeight = 640.0f;

bool parsePair(std::string_view text, eng::Vec2& out) {
    const auto comma = text.find(',');
    if (comma == std::string_view::npos) return false;
    double x = 0.0, y = 0.0;
    if (!parseDecimal(text.substr(0, comma), x) || !parseDecimal(text.substr(comma + 1), y)) {
        return false;
    }
    // Written only once both halves have parsed, so text that turns out to be a node name leaves
    // the caller's point at its default.
    out = {static_cast<float>(x), static_cast<float>(y)};
    return true;
}

// A node's bounding box in the scene's coordinates.
eng::Rect sceneBox(const eng::Node& node) {
    const eng::Rect box = node.boundingBox();
    const eng::Node* parent = node.parent();
    return parent ? parent->nodeToWorld().applyToRect(box) : box;
}

// The point of `box` nearest `p`, kept a tenth of the box's size inside its edges so that a
// touch there surely lands on it.
eng::Vec2 nearestInside(const eng::Rect& box, eng::Vec2 p) {
    // With a box from x 100 to 300 the inset is 20, so a point at x 350 moves to 280 and one at
    // 150 stays.
    const float insetX = box.size.width * 0.1f;
    const float insetY = box.size.height * 0.1f;
    return {std::clamp(p.x, box.minX() + insetX, box.maxX() - insetX),
            std::clamp(p.y, box.minY() + insetY, box.maxY() - insetY)};
}

// Design units of the running scene: its layout may be for another size than the window's.
eng::Vec2 designScale(const eng::Stage& stage) {
    const eng::Size size = stage.sceneSize();
    return {size.width / kDesignWidth, size.height / kDesignHeight};
}

}  // namespace

// The order of the tests decides the kind: '@' is looked for before a sign, so "a@b+5,0" names a
// second node "b+5,0" and has no offset.
bool parseTarget(std::string_view text, Target& out, std::string& error) {
    constexpr std::string_view kPixels = "px:";
    Target target;
    if (text.substr(0, kPixels.size()) == kPixels) {
        target.kind = Target::Kind::Pixels;
        if (!parsePair(text.substr(kPixels.size()), target.point)) {
            error = "bad pixel point '" + std::string(text) + "' (px:X,Y)";
            return false;
        }
    } else if (parsePair(text, target.point)) {
        target.kind = Target::Kind::Design;
    } else if (const auto at = text.find('@'); at != std::string_view::npos) {
        target.kind = Target::Kind::Node;
        target.node = std::string(text.substr(0, at));
        target.within = std::string(text.substr(at + 1));
        if (target.node.empty() || target.within.empty()) {
            error = "bad target '" + std::string(text) + "' (NAME@OTHER)";
            return false;
        }
    } else {
        target.kind = Target::Kind::Node;
        // The search starts at the second character, so a leading sign stays in the name; the
        // first later sign ends it.
        const auto sign = text.find_first_of("+-", 1);
        target.node = std::string(text.substr(0, sign));
        if (sign != std::string_view::npos) {
            std::string_view offset = text.substr(sign);
            // parseDecimal refuses a plus but needs the minus: "pot+10,-5" gives 10,-5 and
            // "pot-10,5" gives -10,5.
            if (offset[0] == '+') offset.remove_prefix(1);
            if (!parsePair(offset, target.point)) {
                error = "bad offset in '" + std::string(text) + "' (NAME+DX,DY)";
                return false;
            }
        }
        // A comma left in the name means a malformed point such as "12,x", reported here instead
        // of as a missing node later.
        if (target.node.empty() || target.node.find(',') != std::string::npos) {
            error = "bad target '" + std::string(text) + "'";
            return false;
        }
    }
    out = std::move(target);
    return true;
}

bool resolveTarget(const Target& target, const eng::Stage& stage, eng::Vec2& out,
                   std::string& error) {
    const eng::Vec2 scale = designScale(stage);
    switch (target.kind) {
        case Target::Kind::Pixels:
            out = target.point;
            return true;
        case Target::Kind::Design:
            out = stage.sceneToView().apply({target.point.x * scale.x, target.point.y * scale.y});
            return true;
        case Target::Kind::Node:
            break;
    }
    const kit::GameProbe probe(stage);
    auto find = [&probe, &error](const std::string& name) -> const eng::Node* {
        const eng::Node* node = probe.node(name);
        if (!node) error = "no node named '" + name + "' in the running scene";
        return node;
    };
    const eng::Node* node = find(target.node);
    if (!node) return false;
    const eng::Vec2 centre = sceneBox(*node).center();
    if (!target.within.empty()) {
        const eng::Node* other = find(target.within);
        if (!other) return false;
        out = stage.sceneToView().apply(nearestInside(sceneBox(*other), centre));
        return true;
    }
    // The offset is scaled per axis before the transform: in a scene 2272 wide, 10 design units
    // move the point 20 scene units.
    out = stage.sceneToView().apply(centre +
                                    eng::Vec2{target.point.x * scale.x, target.point.y * scale.y});
    return true;
}

}  // namespace script
