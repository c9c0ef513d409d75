#pragma once

// For the SDL backend only: it speaks in SDL's types.
#include <SDL.h>

#include <vector>

namespace eng {

// SDL 2.26's software renderer maps a texture onto a triangle with 32-bit products: a texel
// coordinate of the triangle's last vertex times twice its area (in half pixels), and the
// edges' cross products over its bounding box. Past 2^31 they wrap, and it reads far outside
// the picture: a sprite as large as the window crashes it. These triangles never get there.
//
// The triangles of `indices` (`indexCount` of them, three a triangle) over `vertices`, drawn
// with a texture of `textureWidth` x `textureHeight` texels (0 x 0 for none) into a target of
// `targetWidth` x `targetHeight` pixels, appended to `outVertices` and `outIndices` as
// triangles the software renderer draws safely and the same way: each turned so that the
// vertex nearest the texture's origin comes last, split at its edges' midpoints into four
// while its products could still wrap, and left out when it lies wholly outside the target or
// has a position or a texture coordinate that is not a number.
void fitTrianglesForSoftware(const SDL_Vertex* vertices, const int* indices, int indexCount,
                             int textureWidth, int textureHeight, int targetWidth, int targetHeight,
                             std::vector<SDL_Vertex>& outVertices, std::vector<int>& outIndices);

}  // namespace eng
