/*
 * Computes the vertices, texture coordinates and triangles of a rippling picture. The first pass
 * lays the vertices out row by row from the bottom, and the second joins them by index, relying on
 * that order. The mesh passed in is emptied and refilled, keeping its storage.
 */
#include "engine/platform/sdl/waves_mesh.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace eng {

namespace {

// More tiles than this add nothing visible and only cost vertices.
constexpr int kMaxTiles = 256;

}  // namespace

WavesMesh buildWavesMesh(const GridContainer::Waves& waves, Size area) {
    WavesMesh mesh;
    buildWavesMesh(waves, area, mesh);
    return mesh;
}

void buildWavesMesh(const GridContainer::Waves& waves, Size area, WavesMesh& mesh) {
    // At least one tile each way keeps the divisions by cols and rows from dividing by zero.
    const int cols = std::clamp(waves.gridX, 1, kMaxTiles);
    const int rows = std::clamp(waves.gridY, 1, kMaxTiles);
    const float pi = std::numbers::pi_v<float>;
    // The eye sits where a 60-degree vertical field of view just covers the area.
    const float eye = area.height * 0.5f / std::tan(pi / 6.0f);
    const Vec2 centre{area.width * 0.5f, area.height * 0.5f};
    const float phase = waves.progress * pi * static_cast<float>(waves.waves) * 2.0f;

    mesh.columns = cols;
    mesh.rows = rows;
    mesh.positions.clear();
    mesh.texCoords.clear();
    mesh.indices.clear();
    mesh.positions.reserve(static_cast<std::size_t>((cols + 1) * (rows + 1)));
    mesh.texCoords.reserve(mesh.positions.capacity());
    for (int j = 0; j <= rows; ++j) {
        for (int i = 0; i <= cols; ++i) {
            const Vec2 flat{area.width * static_cast<float>(i) / static_cast<float>(cols),
                            area.height * static_cast<float>(j) / static_cast<float>(rows)};
            const float z = std::sin(phase + (flat.x + flat.y) * 0.01f / waves.unit) *
                            waves.amplitude * waves.unit;
            // For a height of 640 the eye is at about 554, so z = 50 scales by 1.10 and z = -50 by
            // 0.92. A crest reaching the eye would divide by zero or flip over, so its vertex
            // stays unscaled.
            const float k = eye > z ? eye / (eye - z) : 1.0f;
            mesh.positions.push_back(centre + (flat - centre) * k);
            mesh.texCoords.push_back({static_cast<float>(i) / static_cast<float>(cols),
                                      1.0f - static_cast<float>(j) / static_cast<float>(rows)});
        }
    }
    mesh.indices.reserve(static_cast<std::size_t>(cols * rows * 6));
    for (int j = 0; j < rows; ++j) {
        for (int i = 0; i < cols; ++i) {
            // A row holds cols + 1 vertices: with 4 columns, tile i = 2, j = 1 has a = 7, b = 8, c
            // = 12 and d = 13, and its triangles share the diagonal from a to d.
            const int a = j * (cols + 1) + i;
            const int b = a + 1;
            const int c = a + cols + 1;
            const int d = c + 1;
            mesh.indices.insert(mesh.indices.end(), {a, b, d, a, d, c});
        }
    }
}

}  // namespace eng
