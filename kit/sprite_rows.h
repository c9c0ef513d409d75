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

// The placements and fits by their plain names, for the tables of rows to use.
namespace row_words {
using enum At;
using enum Fit;
}  // namespace row_words

// One sprite of a scene's inventory. The tables list them in build order, since at equal z a
// later sprite draws on top. A row's columns are member, name, picture, position, placement,
// scale, fit, z and parent (optional); the rest come through the modifiers below.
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

    // The same row with one thing more, for the few sprites that need more than the columns.
    template <class T>
    constexpr SpriteRow with(T SpriteRow::*field, T value) const {
        SpriteRow row = *this;
        row.*field = value;
        return row;
    }
    constexpr SpriteRow hide() const { return with(&SpriteRow::hidden, true); }
    constexpr SpriteRow anchored(eng::Vec2 at) const { return with(&SpriteRow::anchor, at); }
    constexpr SpriteRow turned(float degrees) const { return with(&SpriteRow::rotation, degrees); }
    // Unseen, yet its box still meets and is touched.
    constexpr SpriteRow transparent() const { return with(&SpriteRow::opacity, std::uint8_t{0}); }
    constexpr SpriteRow mirrored() const { return with(&SpriteRow::flipX, true); }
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
