#pragma once

// Drops tried one by one on the game as it stands in the middle of a drag. A drop that must
// count is tried on a copy of the test process (fork), so the drop, and all it sets going,
// stays in the copy and the game itself goes on from the moment the drag was armed; a drop
// that must miss changes nothing but where the piece hangs, and is tried on the game itself.

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/geometry.h"
#include "engine/node.h"
#include "engine/stage.h"

namespace harness {

// What `attempt` answers when run on a copy of this process; the copy ends with it. False as
// well when the copy dies before answering (a failure of the test says so).
inline bool onACopy(const std::function<bool()>& attempt) {
    std::fflush(nullptr);
    const pid_t copy = ::fork();
    if (copy == 0) ::_exit(attempt() ? 0 : 1);
    int status = 0;
    if (copy < 0 || ::waitpid(copy, &status, 0) != copy) {
        ADD_FAILURE() << "no copy of the process to try a drop on";
        return false;
    }
    EXPECT_TRUE(WIFEXITED(status)) << "the copy trying a drop died";
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// The part of a picture a child sees: the rectangle round its pixels that are at least half
// opaque, in the picture's content coordinates (y up). Empty when the file cannot be read.
inline eng::Rect visiblePart(const std::string& file) {
    static std::map<std::string, eng::Rect> known;
    if (auto found = known.find(file); found != known.end()) return found->second;
    eng::Rect part;
    if (SDL_Surface* loaded = IMG_Load(file.c_str())) {
        if (SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0)) {
            int left = rgba->w, right = -1, top = rgba->h, bottom = -1;
            for (int y = 0; y < rgba->h; ++y)
                for (int x = 0; x < rgba->w; ++x) {
                    const auto* px = static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch;
                    if (px[x * 4 + 3] < 128) continue;
                    left = std::min(left, x), right = std::max(right, x);
                    top = std::min(top, y), bottom = std::max(bottom, y);
                }
            if (right >= left)
                part = {
                    {static_cast<float>(left), static_cast<float>(rgba->h - 1 - bottom)},
                    {static_cast<float>(right - left + 1), static_cast<float>(bottom - top + 1)}};
            SDL_FreeSurface(rgba);
        }
        SDL_FreeSurface(loaded);
    }
    return known[file] = part;
}

// The visible part of a sprite showing a picture of `assetDir`, in the scene's coordinates.
inline eng::Rect visibleBody(const eng::Node& sprite, const std::string& assetDir) {
    const eng::Rect part = visiblePart(assetDir + "/" + sprite.imageName());
    return part.empty() ? part : sprite.nodeToWorld().applyToRect(part);
}

inline eng::Rect unionOf(const eng::Rect& a, const eng::Rect& b) {
    if (a.empty()) return b;
    if (b.empty()) return a;
    const float left = std::min(a.minX(), b.minX()), bottom = std::min(a.minY(), b.minY());
    return {{left, bottom},
            {std::max(a.maxX(), b.maxX()) - left, std::max(a.maxY(), b.maxY()) - bottom}};
}

// The visible body of the nodes `names` together, each found by `find`.
template <class Names, class Find>
eng::Rect visibleBodyOf(const Names& names, Find find, const std::string& assetDir) {
    eng::Rect body;
    for (const auto& name : names) body = unionOf(body, visibleBody(*find(name), assetDir));
    return body;
}

// A point to drop at and whether a drop there must count.
struct DropPoint {
    const char* where;
    eng::Vec2 at;
    bool counts;
};

// Whether a drop at `p` counted, as `dropped` tells after the finger has moved there: on a copy
// when it must count, on the game itself when it must miss (see above).
template <class Move, class Dropped>
bool triedDrop(const DropPoint& p, Move move, Dropped dropped) {
    if (!p.counts) {
        move(p.at);
        return dropped();
    }
    return onACopy([&] {
        move(p.at);
        return dropped();
    });
}

// Drops on a visible body: at its middle and a tenth of it inside each edge (they count), and
// beside it to the left and the right with what meets the target (`reachLeft`, `reachRight`
// of the finger) a clear `gap` from its edge (they miss). Those that count come first.
inline std::vector<DropPoint> dropPoints(const eng::Rect& body, float reachLeft, float reachRight,
                                         float gap) {
    const float insetX = body.size.width * 0.1f, insetY = body.size.height * 0.1f;
    return {
        {"the middle", body.center(), true},
        {"near the left edge", {body.minX() + insetX, body.midY()}, true},
        {"near the right edge", {body.maxX() - insetX, body.midY()}, true},
        {"near the bottom edge", {body.midX(), body.minY() + insetY}, true},
        {"near the top edge", {body.midX(), body.maxY() - insetY}, true},
        {"beside it on the left", {body.minX() - gap - reachRight, body.midY()}, false},
        {"beside it on the right", {body.maxX() + gap + reachLeft, body.midY()}, false},
    };
}

// How far beside the target a dropped piece must be to miss, in design units.
inline constexpr float kBesideGap = 40;

// The windows every drag is tried in.
struct DropWindow {
    const char* name;
    eng::Size size;
};
inline void PrintTo(const DropWindow& window, std::ostream* out) {
    *out << window.name;
}
inline constexpr DropWindow kDropWindows[] = {
    {"Design", {1136, 640}}, {"FourByThree", {1024, 768}}, {"Phone", {2400, 1080}}};
inline std::string dropWindowName(const ::testing::TestParamInfo<DropWindow>& info) {
    return info.param.name;
}

// Tries, with a piece taken up, every drop point of `body` a finger reaches in `window`: the
// finger moved there on `stage`, `dropped` telling whether the drop counted. Each must count or
// miss as its point says; `what` names the drag and its target in a failure.
template <class Dropped>
void expectDropsAround(eng::Stage& stage, const eng::Rect& body, float reachLeft, float reachRight,
                       float minScale, eng::Size window, Dropped dropped, const std::string& what) {
    for (const DropPoint& p : dropPoints(body, reachLeft, reachRight, kBesideGap * minScale)) {
        if (p.at.x < 0 || p.at.x > window.width || p.at.y < 0 || p.at.y > window.height)
            continue;  // no finger reaches there
        const bool counted = triedDrop(
            p,
            [&](eng::Vec2 at) {
                stage.dispatchTouch(eng::TouchPhase::Moved, {{0, at}});
            },
            dropped);
        EXPECT_EQ(counted, p.counts)
            << what << ": dropped " << p.where << ", at (" << p.at.x << ", " << p.at.y << ")";
        // A drop that should have missed was made on the game itself: the drag is over.
        if (counted && !p.counts) break;
    }
}

}  // namespace harness
