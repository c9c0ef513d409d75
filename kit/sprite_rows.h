#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/geometry.h"
#include "engine/sprite.h"
#include "kit/scene_layer.h"

namespace kit {

// How a row's position is meant.
enum class At {
    Design,        // design coordinates, stretched with the window
    Compress,      // design coordinates, uniformly scaled and centred
    Raw,           // points, no scale (children inside their parent)
    WindowCentre,  // the middle of the window, whatever the row's position says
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
    float scaleY = scale;  // the height's own factor, for the few sprites squashed on purpose
    std::uint8_t opacity = 255;
    bool flipX = false;

    // A piece that waits hidden, centred on its design point, until its course shows it.
    static constexpr SpriteRow hiddenPiece(eng::Sprite* Scene::*member, const char* name,
                                           const char* image, eng::Vec2 position, int z,
                                           float scale = 1.0f) {
        return SpriteRow{member, name, image, position, At::Design, scale, Fit::Min, z}.hide();
    }

    // The same row with one thing more, for the few sprites that need it.
    constexpr SpriteRow hide() const {
        SpriteRow row = *this;
        row.hidden = true;
        return row;
    }
    constexpr SpriteRow anchored(eng::Vec2 at) const {
        SpriteRow row = *this;
        row.anchor = at;
        return row;
    }
    constexpr SpriteRow turned(float degrees) const {
        SpriteRow row = *this;
        row.rotation = degrees;
        return row;
    }
    // Unseen, yet its box still meets and is touched.
    constexpr SpriteRow transparent() const {
        SpriteRow row = *this;
        row.opacity = 0;
        return row;
    }
    constexpr SpriteRow mirrored() const {
        SpriteRow row = *this;
        row.flipX = true;
        return row;
    }
};

template <class Scene, std::size_t N>
void SceneLayer::buildRows(const SpriteRow<Scene> (&rows)[N]) {
    Scene& self = static_cast<Scene&>(*this);
    for (const SpriteRow<Scene>& row : rows) {
        eng::Vec2 at = row.position;
        if (row.at == At::Design) at = GetPositionMin(row.position);
        if (row.at == At::Compress) at = GetPositionMinCompress(row.position);
        if (row.at == At::WindowCentre) at = {winSize.width * 0.5f, winSize.height * 0.5f};
        eng::Node* parent = row.parent ? self.*row.parent : nullptr;
        float width = row.scale;
        float height = row.scaleY;
        if (row.fit == Fit::Min) width *= minScale, height *= minScale;
        if (row.fit == Fit::Stretch) width = scaleX, height = scaleY;
        eng::Sprite* sprite = makeSprite(row.name, row.image, at, width, height, row.z, parent);
        sprite->setAnchor(row.anchor);
        sprite->setRotation(row.rotation);
        sprite->setVisible(!row.hidden);
        sprite->setOpacity(row.opacity);
        sprite->setFlipX(row.flipX);
        self.*row.member = sprite;
    }
}

}  // namespace kit
