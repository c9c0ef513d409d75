/*
 * Creates a scene's sprites and labels, sets them up and hands them to a parent node, returning a
 * plain pointer for the scene to keep. The sprite makers all end in the makeSprite that takes two
 * scale factors.
 */
#include "engine/engine.h"
#include "kit/scene_layer.h"

namespace kit {

eng::Sprite* SceneLayer::makeSprite(const std::string& name, const std::string& file,
                                    eng::Vec2 position, float scale, int z, eng::Node* parent) {
    return makeSprite(name, file, position, scale, scale, z, parent);
}

// The parameters scaleX and scaleY hide the layer's members of the same names, so the caller's
// factors apply here.
eng::Sprite* SceneLayer::makeSprite(const std::string& name, const std::string& file,
                                    eng::Vec2 position, float scaleX, float scaleY, int z,
                                    eng::Node* parent) {
    auto sprite = eng::Sprite::create(eng::textures(), file);
    sprite->setName(name);
    sprite->setPosition(position);
    sprite->setScale(scaleX, scaleY);
    // The move gives the sprite away, so everything set through `sprite` has to come before it.
    return (parent ? parent : this)->add(std::move(sprite), z);
}

eng::Label* SceneLayer::makeLabel(const std::string& name, const std::string& text, float fontSize,
                                  eng::Vec2 position, int z, eng::Node* parent) {
    // fontSize is used as given; a caller wanting text that follows the window multiplies by
    // minScale first.
    auto label = eng::Label::create(eng::fonts(), text, kFontFile, fontSize);
    label->setName(name);
    label->setPosition(position);
    label->setColor(eng::kWhite);
    return (parent ? parent : this)->add(std::move(label), z);
}

eng::Sprite* SceneLayer::makeBackground(const std::string& name, const std::string& file, int z) {
    return makeSprite(name, file, {winSize.width * 0.5f, winSize.height * 0.5f}, scaleX, scaleY, z);
}

}  // namespace kit
