#pragma once

#include <cstddef>

#include "assembly/assembly_scene.h"
#include "engine/geometry.h"
#include "engine/sprite.h"

namespace assembly {

// How a row's position is meant.
enum class At {
    Design,    // design coordinates, stretched with the window
    Compress,  // design coordinates, uniformly scaled and centred
    Raw,       // points, no scale (children inside their parent)
};

// How a row's scale is meant.
enum class Fit {
    Min,       // `scale` times minScale
    Absolute,  // `scale` as it is
    Stretch,   // scaleX by scaleY (full-window pictures)
};

// One sprite of a scene's inventory. The tables list them in build order, since at equal z a
// later sprite draws on top.
template <class Scene>
struct SpriteRow {
    eng::Sprite* Scene::*member;
    const char* name;
    const char* image;
    eng::Vec2 position;
    At at = At::Design;
    float scale = 1.0f;
    Fit fit = Fit::Min;
    int z = 0;
    eng::Sprite* Scene::*parent = nullptr;
    eng::Vec2 anchor{0.5f, 0.5f};
    bool hidden = false;
    float rotation = 0.0f;

    // A piece that waits hidden, centred on its design point, until its course shows it.
    static constexpr SpriteRow hiddenPiece(eng::Sprite* Scene::*member, const char* name,
                                           const char* image, eng::Vec2 position, int z,
                                           float scale = 1.0f) {
        return {member,   name, image,   position,     At::Design, scale,
                Fit::Min, z,    nullptr, {0.5f, 0.5f}, true};
    }
};

}  // namespace assembly

template <class Scene>
void AssemblyScene::buildRows(Scene& self, const assembly::SpriteRow<Scene>* rows,
                              std::size_t count) {
    using assembly::At;
    using assembly::Fit;
    for (std::size_t i = 0; i < count; ++i) {
        const assembly::SpriteRow<Scene>& row = rows[i];
        eng::Vec2 at = row.position;
        if (row.at == At::Design) at = GetPositionMin(row.position);
        if (row.at == At::Compress) at = GetPositionMinCompress(row.position);
        eng::Node* parent = row.parent ? self.*row.parent : nullptr;
        eng::Sprite* sprite = nullptr;
        if (row.fit == Fit::Stretch) {
            sprite = makeSprite(row.name, row.image, at, scaleX, scaleY, row.z, parent);
        } else {
            const float scale = row.fit == Fit::Min ? row.scale * minScale : row.scale;
            sprite = makeSprite(row.name, row.image, at, scale, row.z, parent);
        }
        sprite->setAnchor(row.anchor);
        sprite->setRotation(row.rotation);
        sprite->setVisible(!row.hidden);
        self.*row.member = sprite;
    }
}
