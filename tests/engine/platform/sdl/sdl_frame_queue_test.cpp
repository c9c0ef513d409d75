/*
 * Queues textured quads, settles them for a 200 by 100 window and checks how much of each draw is
 * left to show. The helpers build quads, upright or tilted, and settle() feeds a list of them
 * through clear, add and settle before it reads the draws back as plain clips. The tests compare
 * those clips with ones worked out by hand, then ask which draws need a clip at all, and last
 * check the pixel rounding on its own.
 */
#include "engine/platform/sdl/sdl_frame_queue.h"

#include <gtest/gtest.h>

#include <vector>

namespace eng {
// gtest finds this printer by the argument's namespace, so it has to stand in eng beside
// PixelRect; in the unnamed namespace below it would not be picked up.
void PrintTo(const PixelRect& r, std::ostream* out) {
    *out << "(" << r.x0 << "," << r.y0 << " - " << r.x1 << "," << r.y1 << ")";
}
}  // namespace eng

namespace {

// A stand-in texture: the queue only passes it on.
SDL_Texture* const kPicture = reinterpret_cast<SDL_Texture*>(0x10);
// Two triangles, 0-1-2 and 2-3-0, that share the diagonal from box's bottom-left corner to its
// top-right one.
constexpr int kQuad[6] = {0, 1, 2, 2, 3, 0};

struct Quad {
    SDL_Vertex v[4];
};

// The box x0..x1 by y0..y1 (y down), its picture's texture coordinates 0..1 across it, the
// corners bottom-left first as the renderer gives them.
Quad box(float x0, float y0, float x1, float y1) {
    const SDL_Color white{255, 255, 255, 255};
    return {{{{x0, y1}, white, {0, 1}},
             {{x1, y1}, white, {1, 1}},
             {{x1, y0}, white, {1, 0}},
             {{x0, y0}, white, {0, 0}}}};
}

// The same box turned about its centre by a few degrees: no longer upright.
Quad tilted(float x0, float y0, float x1, float y1) {
    // Each corner slides 3 along one axis, so no edge stays level or upright. tilted(0, 0, 200,
    // 100) has the corners (-3, 100), (200, 103), (203, 0) and (0, -3): still large enough to hide
    // a quad in the middle, so only its tilt can keep it from counting as a cover.
    Quad q = box(x0, y0, x1, y1);
    q.v[0].position.x -= 3;
    q.v[1].position.y += 3;
    q.v[2].position.x += 3;
    q.v[3].position.y -= 3;
    return q;
}

struct Queued {
    Quad quad;
    SDL_BlendMode blend;
    // Left at zero, the clip stands for none: such a draw is expected to come out with the whole
    // window or what a cover leaves of it.
    eng::PixelRect clip{};
};

// What a settled draw may change: its clip, or nothing when it is gone.
struct Settled {
    bool clearNeeded;
    std::vector<eng::PixelRect> clips;
};

// Stands in the clip list for a dropped draw, so one vector comparison checks both the clips and
// what is gone.
constexpr eng::PixelRect kGone{0, 0, 0, 0};

Settled settle(eng::SdlFrameQueue& queue, const std::vector<Queued>& draws) {
    queue.clear();
    for (const Queued& q : draws) queue.add(kPicture, q.blend, q.quad.v, 4, kQuad, 6, q.clip, true);
    // The draws are read only after this call, which decides their clips and gone flags.
    Settled out{queue.settle(200, 100), {}};
    for (const auto& d : queue.draws()) out.clips.push_back(d.gone ? kGone : d.clip);
    return out;
}

constexpr SDL_BlendMode kOpaque = SDL_BLENDMODE_NONE;
constexpr SDL_BlendMode kBlended = SDL_BLENDMODE_BLEND;
constexpr eng::PixelRect kWindow{0, 0, 200, 100};

struct Case {
    const char* what;
    std::vector<Queued> draws;
    Settled want;
};

// A draw keeps one rectangle, so a cover trims it only when what is left is still one: a cover
// over rows 40 to 60 of a quad on rows 10 to 90 would leave two pieces, and the clip stays whole.
TEST(SdlFrameQueue, ClipsOutWhatALaterOpaqueQuadFillsAndDropsWhatCannotShow) {
    // Pixel n has its centre at n + 0.5, and a clip's far edges are exclusive. A top edge at 40.2
    // covers row 40 (centre 40.5) but not row 39, so rows 0..40 stay. A left edge at 150.7 misses
    // column 150 (centre 150.5), so columns 0..151 stay. A bottom at 99.4 misses row 99, so a
    // clear is needed.
    const Case cases[] = {
        {"an opaque background needs no clear",
         {{box(0, 0, 200, 100), kOpaque}},
         {false, {kWindow}}},
        {"one a pixel short of the edge does",
         {{box(0, 0, 200, 99.4f), kOpaque}},
         {true, {kWindow}}},
        {"a blended one does", {{box(0, 0, 200, 100), kBlended}}, {true, {kWindow}}},
        // A table over the lower part: the background keeps the rows whose centres the
        // table's top edge leaves above it.
        {"an opaque table across the window",
         {{box(0, 0, 200, 100), kOpaque}, {box(-30, 40.2f, 230, 120), kOpaque}},
         {false, {{0, 0, 200, 40}, kWindow}}},
        {"a cover over the top keeps the rows below",
         {{box(10, 10, 190, 90), kBlended}, {box(0, 0, 200, 30), kOpaque}},
         {true, {{0, 30, 200, 100}, kWindow}}},
        {"a cover down the side keeps the columns beside it",
         {{box(10, 10, 190, 90), kBlended}, {box(150.7f, 0, 200, 100), kOpaque}},
         {true, {{0, 0, 151, 100}, kWindow}}},
        {"a draw's own clip bounds what a cover must span",
         {{box(0, 0, 200, 100), kBlended, {0, 0, 200, 50}}, {box(-1, 30.2f, 201, 101), kOpaque}},
         {true, {{0, 0, 200, 30}, kWindow}}},
        {"a cover that fills only its clip covers only that",
         {{box(10, 10, 190, 90), kBlended}, {box(0, 0, 200, 100), kOpaque, {0, 50, 200, 100}}},
         {true, {{0, 0, 200, 50}, {0, 50, 200, 100}}}},
        {"a quad covered whole goes",
         {{box(20, 20, 60, 60), kBlended}, {box(10, 10, 70, 70), kOpaque}},
         {true, {kGone, kWindow}}},
        {"what is drawn after a cover stays",
         {{box(10, 10, 70, 70), kOpaque}, {box(20, 20, 60, 60), kBlended}},
         {true, {kWindow, kWindow}}},
        {"a cover through the middle cuts nothing",
         {{box(10, 10, 190, 90), kBlended}, {box(0, 40, 200, 60), kOpaque}},
         {true, {kWindow, kWindow}}},
        {"a cover short of the width cuts nothing",
         {{box(10, 10, 190, 90), kBlended}, {box(10.6f, 0, 200, 50), kOpaque}},
         {true, {kWindow, kWindow}}},
        {"a blended quad covers nothing",
         {{box(10, 10, 190, 90), kBlended}, {box(0, 0, 200, 100), kBlended}},
         {true, {kWindow, kWindow}}},
        {"a tilted cover covers nothing",
         {{box(20, 20, 60, 60), kBlended}, {tilted(0, 0, 200, 100), kOpaque}},
         {true, {kWindow, kWindow}}},
        {"quads outside the window, or of no area, go",
         {{box(-50, 10, -0.6f, 40), kBlended},
          {box(199.6f, 10, 240, 40), kBlended},
          {box(10, 100, 40, 140), kBlended},
          {box(30, 30, 30, 30), kBlended}},
         {true, {kGone, kGone, kGone, kGone}}},
    };
    // Shared by all the cases, so a draw that outlived clear() would show up as an extra clip in
    // the next one.
    eng::SdlFrameQueue queue;
    for (const Case& c : cases) {
        const Settled got = settle(queue, c.draws);
        EXPECT_EQ(got.clearNeeded, c.want.clearNeeded) << c.what;
        EXPECT_EQ(got.clips, c.want.clips) << c.what;
    }
}

TEST(SdlFrameQueue, ADrawIsClippedOnlyWhereItsClipCutsWhatItReaches) {
    eng::SdlFrameQueue queue;
    // The last quad hides rows 0..30. The first draw reaches from row 10, so the cover cuts it;
    // the second also reaches row 90, past its own clip's end at 50.
    settle(queue, {{box(10, 10, 190, 90), kBlended},
                   {box(10, 10, 190, 90), kBlended, {0, 0, 200, 50}},
                   {box(0, 0, 200, 30), kOpaque}});
    const auto& draws = queue.draws();
    EXPECT_TRUE(queue.needsClip(draws[0])) << "cut by the cover";
    EXPECT_TRUE(queue.needsClip(draws[1])) << "clipped as given";
    EXPECT_FALSE(queue.needsClip(draws[2])) << "a clip as large as the window";
    // Only clips change: each draw keeps its corners.
    const SDL_Vertex* v = queue.vertices(draws[0]);
    // Corner 0 is the bottom-left and corner 2 the top-right, so 90 and 10 are the box's full
    // height, though rows 10..30 are hidden.
    EXPECT_EQ(v[0].position.y, 90);
    EXPECT_EQ(v[2].position.y, 10);
}

TEST(SdlFrameQueue, PixelsReachedAndWithinFollowThePixelCentres) {
    EXPECT_EQ(eng::pixelsReached(0, 0, 200, 100), (eng::PixelRect{0, 0, 200, 100}));
    EXPECT_EQ(eng::pixelsWithin(0, 0, 200, 100), (eng::PixelRect{0, 0, 200, 100}));
    // Edges on centres: reached, not surely within.
    EXPECT_EQ(eng::pixelsReached(10.5f, 0.5f, 20.5f, 5.5f), (eng::PixelRect{10, 0, 21, 6}));
    // Columns 10 and 20 have their centres exactly on the edges 10.5 and 20.5: reached counts
    // both, giving 10..21, and within drops both, giving 11..20.
    EXPECT_EQ(eng::pixelsWithin(10.5f, 0.5f, 20.5f, 5.5f), (eng::PixelRect{11, 1, 20, 5}));
    // 3.7 lies past row 3's centre, so rows start at 4; 20.4 stops short of column 20's centre, so
    // columns end at 20.
    EXPECT_EQ(eng::pixelsReached(10.2f, 3.7f, 20.4f, 9.6f), (eng::PixelRect{10, 4, 20, 10}));
    EXPECT_TRUE(eng::pixelsReached(10.6f, 0, 11.4f, 10).empty()) << "between two centres";
}

}  // namespace
