#pragma once

#include <vector>

#include "engine/geometry.h"
#include "engine/grid_container.h"

namespace eng {

// The rippling grid a waves effect draws its picture through: (gridX + 1) x (gridY + 1)
// vertices over `area` (y up), each lifted towards the viewer by
//   z = sin(progress * pi * waves * 2 + (x + y) * 0.01) * amplitude
// and projected through a 60-degree perspective centred on the area, so crests swell
// outwards and troughs shrink inwards.
struct WavesMesh {
    std::vector<Vec2> positions;  // projected, y up
    std::vector<Vec2> texCoords;  // 0..1, v = 0 at the top edge
    std::vector<int> indices;     // two triangles per tile, row by row from the bottom
    int columns = 0, rows = 0;    // tiles
};

WavesMesh buildWavesMesh(const GridContainer::Waves& waves, Size area);
// The same into `mesh`, reusing its room.
void buildWavesMesh(const GridContainer::Waves& waves, Size area, WavesMesh& mesh);

}  // namespace eng
