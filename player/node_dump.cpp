/*
 * Turns nodes of a scene into `node` trace lines, with position and box measured from the scene's
 * layer. The lookup by name and the walk over all named nodes both build their lines in
 * nodeDumpEvent and emit them to the caller's trace. A name that is not found emits nothing.
 */
#include "player/node_dump.h"

#include "engine/geometry.h"

namespace {

// Goes from the parent's coordinates up to the world, then down into the layer. It starts at the
// parent because a node's position and bounding box are given there; without a parent they count
// as world coordinates.
eng::Affine parentToLayer(const eng::Node& node, const eng::Node& layer) {
    const eng::Affine parentToWorld =
        node.parent() ? node.parent()->nodeToWorld() : eng::Affine::identity();
    return parentToWorld.then(layer.nodeToWorld().inverse());
}

std::string boxJson(const eng::Rect& box) {
    return "[" + eng::formatNumber(box.origin.x) + "," + eng::formatNumber(box.origin.y) + "," +
           eng::formatNumber(box.size.width) + "," + eng::formatNumber(box.size.height) + "]";
}

const eng::Node& layerOf(const eng::Scene& scene) {
    if (scene.children().empty()) return scene;
    return *scene.children().front();
}

// Starts at the children, so the node passed in gets no line, even when named. Unnamed nodes are
// still searched for named ones below them.
void dumpNamed(const eng::Node& node, const eng::Node& layer, eng::Trace& trace) {
    for (const auto& child : node.children()) {
        if (!child->name().empty()) trace.emit(nodeDumpEvent(*child, layer));
        dumpNamed(*child, layer, trace);
    }
}

}  // namespace

eng::TraceEvent nodeDumpEvent(const eng::Node& node, const eng::Node& layer) {
    const eng::Affine toLayer = parentToLayer(node, layer);
    const eng::Vec2 at = toLayer.apply(node.position());
    eng::TraceEvent event("node");
    event.str("name", node.name())
        .str("image", node.imageName())
        .num("x", at.x)
        .num("y", at.y)
        .num("scaleX", node.scaleX())
        .num("scaleY", node.scaleY())
        .num("rotation", node.rotation())
        .integer("opacity", node.opacity())
        .boolean("visible", node.visible())
        .integer("z", node.z())
        .raw("box", boxJson(toLayer.applyToRect(node.boundingBox())));
    return event;
}

bool dumpNodes(const eng::Scene& scene, const std::string& name, eng::Trace& trace) {
    const eng::Node& layer = layerOf(scene);
    if (name.empty()) {
        dumpNamed(scene, layer, trace);
        return true;
    }
    const eng::Node* node = scene.findByName(name);
    if (!node) return false;
    trace.emit(nodeDumpEvent(*node, layer));
    return true;
}
