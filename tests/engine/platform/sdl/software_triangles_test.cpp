/*
 * Checks how eng::fitTrianglesForSoftware cuts textured triangles so that SDL's software renderer
 * can draw them within 32-bit arithmetic. quad() builds a picture of two triangles and fit()
 * passes it through the function. The result is judged first by numbers, with largestProduct()
 * bounding each triangle and area() adding up what they cover. It is then judged by a real drawing
 * into a surface, whose pixels are compared with patternAt().
 */
#include "engine/platform/sdl/software_triangles.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <vector>

namespace {

// White vertices leave the texture's colours unchanged, since SDL multiplies the two.
constexpr SDL_Color kWhite{255, 255, 255, 255};

// A quad over (x0, y0) - (x1, y1) showing the whole texture, as the renderer draws a picture.
struct Quad {
    std::vector<SDL_Vertex> vertices;
    // Both triangles share the diagonal from corner 0 to corner 2, so together they cover the
    // rectangle once.
    std::vector<int> indices{0, 1, 2, 2, 3, 0};
};

Quad quad(float x0, float y0, float x1, float y1) {
    // Each vertex is position, colour, texture coordinate. With y growing downwards, y0 is the top
    // edge and goes with texture row 0.
    return {{{{x0, y1}, kWhite, {0, 1}},
             {{x1, y1}, kWhite, {1, 1}},
             {{x1, y0}, kWhite, {1, 0}},
             {{x0, y0}, kWhite, {0, 0}}}};
}

struct Fitted {
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
};

Fitted fit(const Quad& q, int textureWidth, int textureHeight, int targetWidth, int targetHeight) {
    Fitted out;
    eng::fitTrianglesForSoftware(q.vertices.data(), q.indices.data(),
                                 static_cast<int>(q.indices.size()), textureWidth, textureHeight,
                                 targetWidth, targetHeight, out.vertices, out.indices);
    return out;
}

double area(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c) {
    // Half the cross product of two edges, made positive so that the winding does not matter.
    // Widening to double before subtracting keeps large coordinates from being rounded as floats.
    return std::abs((double(b.position.x) - a.position.x) * (double(c.position.y) - a.position.y) -
                    (double(b.position.y) - a.position.y) * (double(c.position.x) - a.position.x)) /
           2;
}

// The products SDL 2.26's software renderer takes in 32 bits for one triangle: twice its area
// in half pixels, times each texel coordinate of its last vertex.
std::int64_t largestProduct(const SDL_Vertex* t, int textureWidth, int textureHeight) {
    std::int64_t d[3][2], s[2];
    for (int i = 0; i < 3; ++i) {
        // Positions are cut to whole pixels before they are doubled. The 64-bit type lets a
        // product too large for 32 bits show its true size instead of wrapping.
        d[i][0] = std::int64_t(int(t[i].position.x)) * 2;
        d[i][1] = std::int64_t(int(t[i].position.y)) * 2;
    }
    s[0] = int(t[2].tex_coord.x * textureWidth);
    s[1] = int(t[2].tex_coord.y * textureHeight);
    const std::int64_t twice =
        (d[1][0] - d[0][0]) * (d[2][1] - d[0][1]) - (d[1][1] - d[0][1]) * (d[2][0] - d[0][0]);
    // Uncut, the first triangle of a 1136 x 640 picture over the same window gives 2272 * 1280 =
    // 2908160, times texel 1136 = 3303669760. That is beyond the int limit of 2147483647, so such
    // a triangle has to be split.
    return std::llabs(twice) * std::max(std::llabs(s[0]), std::llabs(s[1]));
}

TEST(SoftwareTriangles, EveryTriangleKeepsItsProductsInThirtyTwoBitsAndTheQuadItsArea) {
    const struct {
        const char* what;
        int textureWidth, textureHeight;
        float x0, y0, x1, y1;
        int targetWidth, targetHeight;
    } cases[] = {
        {"a picture as large as the window", 1136, 640, 0, 0, 1136, 640, 1136, 640},
        {"the largest picture over a 5K window", 8192, 4096, 0, 0, 5120, 2880, 5120, 2880},
        {"a small picture", 64, 64, 10, 10, 74, 74, 1136, 640},
        {"a picture much larger than the window, centred", 2048, 2048, -20000, -20000, 21136, 20640,
         1136, 640},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Quad q = quad(c.x0, c.y0, c.x1, c.y1);
        const Fitted f = fit(q, c.textureWidth, c.textureHeight, c.targetWidth, c.targetHeight);
        ASSERT_FALSE(f.indices.empty());
        // The loop below reads three indices at a time, so a leftover one or two would take it
        // past the end.
        ASSERT_EQ(f.indices.size() % 3, 0u);
        double covered = 0;
        for (std::size_t i = 0; i < f.indices.size(); i += 3) {
            const SDL_Vertex t[3] = {f.vertices[f.indices[i]], f.vertices[f.indices[i + 1]],
                                     f.vertices[f.indices[i + 2]]};
            EXPECT_LT(largestProduct(t, c.textureWidth, c.textureHeight),
                      std::int64_t{std::numeric_limits<int>::max()});
            // Summing the pieces shows gaps and overlaps alike: a gap lowers the total and an
            // overlap raises it.
            covered += area(t[0], t[1], t[2]);
        }
        const double whole = double(c.x1 - c.x0) * double(c.y1 - c.y0);
        // Pieces wholly off the window are left out; those on it cover all of it.
        if (c.x0 >= 0 && c.y0 >= 0) {
            // These quads lie wholly on their targets, so nothing may be lost. The tolerance for
            // 1136 x 640 is about 0.73 of a pixel.
            EXPECT_NEAR(covered, whole, whole * 1e-6);
        } else {
            // The centred picture has an area of 41136 * 40640 pixels against the window's 1136 *
            // 640. The kept pieces must cover at least the window, yet some must have been
            // dropped.
            EXPECT_GE(covered, double(c.targetWidth) * c.targetHeight);
            EXPECT_LT(covered, whole);
        }
    }
}

TEST(SoftwareTriangles, TrianglesOffTheTargetOrNotAtAllThereAreLeftOut) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // The first two quads lie right of the target and beyond its top left corner. A NaN or
    // infinite coordinate sits on two corners and so reaches both triangles of its quad, which
    // leaves nothing to keep.
    for (const Quad& q : {quad(2000, 10, 2100, 110), quad(-500, -500, -100, -100),
                          quad(nan, 0, 100, 100), quad(0, 0, inf, 100)}) {
        EXPECT_TRUE(fit(q, 64, 64, 1136, 640).indices.empty());
    }
}

// The pixel a picture shows at (x, y): each 8 x 8 block its own colour.
SDL_Color patternAt(int x, int y) {
    // The cast wraps at 256, and neighbouring blocks still differ: one step in x moves red by 37,
    // one in y moves green by 53. Pixel (12, 20) is in block (1, 2) and gets 37, 106, 87.
    return SDL_Color{static_cast<Uint8>(x / 8 * 37), static_cast<Uint8>(y / 8 * 53),
                     static_cast<Uint8>((x / 8 + y / 8) * 29), 255};
}

// On SDL's own software renderer, the fitted triangles draw a window-sized picture as copying
// it would (without them the renderer reads outside the picture and crashes).
TEST(SoftwareTriangles, TheSoftwareRendererDrawsAWindowSizedPictureThroughThem) {
    constexpr int kWidth = 1136, kHeight = 640;
    SDL_Surface* target =
        SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(target, nullptr);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
    ASSERT_NE(renderer, nullptr);
    std::vector<SDL_Color> pixels(std::size_t{kWidth} * kHeight);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) pixels[std::size_t(y) * kWidth + x] = patternAt(x, y);
    // RGBA32 means the bytes r, g, b, a in memory on any machine, which is SDL_Color's own layout.
    // The pixel vector can therefore be uploaded as it is, four bytes a pixel.
    SDL_Texture* picture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32,
                                             SDL_TEXTUREACCESS_STATIC, kWidth, kHeight);
    ASSERT_NE(picture, nullptr);
    SDL_UpdateTexture(picture, nullptr, pixels.data(), kWidth * 4);
    SDL_SetTextureBlendMode(picture, SDL_BLENDMODE_BLEND);

    const Fitted f = fit(quad(0, 0, kWidth, kHeight), kWidth, kHeight, kWidth, kHeight);
    // The black ground makes a hole between triangles show up as a wrong colour in nearly every
    // block.
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    ASSERT_EQ(SDL_RenderGeometry(renderer, picture, f.vertices.data(),
                                 static_cast<int>(f.vertices.size()), f.indices.data(),
                                 static_cast<int>(f.indices.size())),
              0);
    // SDL queues drawing commands, so the surface holds the picture only once they are flushed.
    SDL_RenderFlush(renderer);

    // Texels are found by truncation, so a pixel may show its neighbour's: the probes keep
    // inside the blocks.
    int wrong = 0;
    // Probes start at 4 and step by 8, which puts one in the middle of each block: 142 * 80 =
    // 11360 in all.
    for (int y = 4; y < kHeight; y += 8) {
        for (int x = 4; x < kWidth; x += 8) {
            // Rows are stepped by the surface's pitch, which may be larger than its width times
            // four.
            const auto* p = static_cast<const Uint8*>(target->pixels) + y * target->pitch + x * 4;
            const SDL_Color want = patternAt(x, y);
            if (std::abs(p[0] - want.r) > 0 || std::abs(p[1] - want.g) > 0 ||
                std::abs(p[2] - want.b) > 0) {
                ++wrong;
            }
        }
    }
    EXPECT_EQ(wrong, 0) << "of " << (kWidth / 8) * (kHeight / 8) << " blocks";
    // The order matters: a renderer takes its textures with it when destroyed, and it draws into
    // the surface until then.
    SDL_DestroyTexture(picture);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(target);
}

}  // namespace
