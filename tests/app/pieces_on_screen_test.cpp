// Every piece a child touches shows wholly inside the window, clear of its edges, when it is
// touched, in every window shape the game is laid out for, from a 4:3 tablet to a 32:9
// monitor: the pieces the play-throughs tap and drag, at the moments they do.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "engine/sprite.h"
#include "tests/support/playthrough_walk.h"

namespace {

struct Shape {
    const char* name;
    eng::Size window;
};

constexpr Shape kShapes[] = {
    {"4x3", {1024, 768}},   {"16x10", {1280, 800}}, {"design", {1136, 640}},
    {"20x9", {2400, 1080}}, {"32x9", {3840, 1080}},
};

// How far inside the window edge a piece must stay, in design pixels.
constexpr float kMargin = 3.0f;

struct Case {
    const char* script;
    Shape shape;
};

void PrintTo(const Case& c, std::ostream* out) {
    *out << c.script << " in " << c.shape.name;
}

std::string caseName(const ::testing::TestParamInfo<Case>& info) {
    return std::string(info.param.script) + "_" + info.param.shape.name;
}

std::vector<Case> allCases() {
    std::vector<Case> cases;
    for (const char* script : {"sev_puri", "pani_puri", "dahi_puri"})
        for (const Shape& shape : kShapes) cases.push_back({script, shape});
    return cases;
}

bool isTouch(const script::Command& line) {
    using Kind = script::Command::Kind;
    return line.kind == Kind::Tap || line.kind == Kind::Drag ||
           (line.kind == Kind::Touch && line.phase == eng::TouchPhase::Began);
}

class PiecesOnScreen : public harness::PlaythroughWalk<::testing::TestWithParam<Case>> {
  protected:
    // Where `node` shows in the scene: for a picture, the extent of its opaque pixels through
    // the node's transform (a picture's clear margins may well run off the screen); otherwise
    // its box.
    eng::Rect shownBox(const eng::Node& node) {
        const auto* sprite = dynamic_cast<const eng::Sprite*>(&node);
        const eng::Image* picture = sprite && sprite->texture() ? &pixelsOf(*sprite) : nullptr;
        if (!picture || picture->empty()) {
            return node.parent()->nodeToWorld().applyToRect(node.boundingBox());
        }
        const eng::Affine toScene = node.nodeToWorld();
        float minX = 1e9f, minY = 1e9f, maxX = -1e9f, maxY = -1e9f;
        auto add = [&](float x, float y) {
            const eng::Vec2 p = toScene.apply({x, y});
            minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
            minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
        };
        const int w = picture->width, h = picture->height;
        for (int row = 0; row < h; ++row) {
            auto opaque = [&](int x) { return picture->rgba[(row * w + x) * 4 + 3] != 0; };
            int first = 0, last = w - 1;
            while (first < w && !opaque(first)) ++first;
            if (first == w) continue;
            while (!opaque(last)) --last;
            // The row's pixels, y up from the picture's bottom edge.
            const auto top = static_cast<float>(h - row), bottom = top - 1.0f;
            for (const float x : {static_cast<float>(first), static_cast<float>(last + 1)}) {
                add(x, bottom);
                add(x, top);
            }
        }
        return {{minX, minY}, {maxX - minX, maxY - minY}};
    }

  private:
    const eng::Image& pixelsOf(const eng::Sprite& sprite) {
        const std::string& file = sprite.texture()->name();
        auto it = pictures_.find(file);
        if (it == pictures_.end()) {
            it = pictures_.emplace(file, engine->media().decodeImage(engine->assets().path(file)))
                     .first;
        }
        return it->second;
    }

    std::map<std::string, eng::Image> pictures_;
};

TEST_P(PiecesOnScreen, EveryTouchedPieceShowsWhollyInTheWindow) {
    const eng::Size window = GetParam().shape.window;
    launchGame(window);
    const float margin = kMargin * std::min(window.width / 1136.0f, window.height / 640.0f);
    std::set<std::string> reported;
    const script::RunResult result =
        walk(std::string(GetParam().script) + ".script", [&](const script::Command& line) {
            if (!isTouch(line) || line.target.kind != script::Target::Kind::Node) return;
            const eng::Scene* scene = engine->stage().runningScene();
            const eng::Node* piece = scene ? scene->findByName(line.target.node) : nullptr;
            if (!piece) return;
            const eng::Rect box = shownBox(*piece);
            const bool inside = box.minX() >= margin && box.minY() >= margin &&
                                box.maxX() <= window.width - margin &&
                                box.maxY() <= window.height - margin;
            const std::string where = scene->name() + "." + line.target.node;
            if (inside || !reported.insert(where + std::to_string(line.line)).second) return;
            ADD_FAILURE() << where << " at line " << line.line << " of " << line.origin
                          << " shows at (" << box.minX() << ", " << box.minY() << ") - ("
                          << box.maxX() << ", " << box.maxY() << "), not " << margin
                          << " px inside the " << window.width << " x " << window.height
                          << " window";
        });
    EXPECT_EQ(result.exitCode, 0) << "line " << result.line << ": " << result.error;
}

INSTANTIATE_TEST_SUITE_P(Shapes, PiecesOnScreen, ::testing::ValuesIn(allCases()), caseName);

}  // namespace
