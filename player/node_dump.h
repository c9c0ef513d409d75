#pragma once

#include <string>

#include "engine/layer.h"
#include "engine/trace.h"

// The `node` trace line of one node: its picture (or a label's text), position, scale,
// rotation, opacity, visibility, z and bounding box, in the coordinates of `layer`.
eng::TraceEvent nodeDumpEvent(const eng::Node& node, const eng::Node& layer);

// Writes to `trace` the line of the node named `name` of `scene`, or of every named node
// (depth first) when `name` is empty. Coordinates are those of the scene's layer (its first
// child). False when a named node is not there.
bool dumpNodes(const eng::Scene& scene, const std::string& name, eng::Trace& trace);
