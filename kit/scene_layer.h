#pragma once

#include <cstddef>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/label.h"
#include "engine/layer.h"
#include "engine/particle_system.h"
#include "engine/sprite.h"
#include "engine/touch.h"
#include "kit/scene_pictures.h"

namespace kit {

template <class Scene>
struct SpriteRow;

// What every scene class shares: the window's scale factors, the one touch listener, and the
// sound, particle and placement helpers. Scene members are plain pointers into the layer's
// own child list.
class SceneLayer : public eng::Layer {
  public:
    // The scene's class name, as the trace reports it.
    virtual const char* className() const = 0;

    eng::Size winSize;
    float scaleX = 0.0f;
    float scaleY = 0.0f;
    float minScale = 0.0f;
    eng::Vec2 touchPoint;
    eng::TouchListener* touchListener = nullptr;
    eng::ParticleSystem* particle = nullptr;

    void TouchEnable(bool on);
    void CallSound(const std::string& file);
    // A spoken word, played like CallSound; the platform lowers the music while it plays.
    void CallSpeech(const std::string& file);
    // `position` is in layer coordinates, already scaled by the caller.
    void CallPartical(eng::Vec2 position, const std::string& file);
    eng::Vec2 GetPositionMin(eng::Vec2 design) const;
    eng::Vec2 GetPositionMinCompress(eng::Vec2 design) const;
    // The design point `design` kept where it is drawn beside a piece at the stretched design
    // point `piece` whose picture is scaled by minScale: the piece's place, plus the offset
    // scaled by minScale. On a window of the design's shape this is GetPositionMin(design).
    eng::Vec2 GetPositionBeside(eng::Vec2 piece, eng::Vec2 design) const;

    // Hit-tests touchPoint against the scene's own sprites, in the scene's own order.
    virtual void TouchOnSprite() {}

    // The four handlers bound to the listener. Only the first touch of a list counts.
    virtual void onTouchBegan(const std::vector<eng::Touch>& touches);
    virtual void onTouchMoved(const std::vector<eng::Touch>& touches);
    virtual void onTouchEnded(const std::vector<eng::Touch>& touches);
    virtual void onTouchCancelled(const std::vector<eng::Touch>& touches);
    // The game is going to the background while this scene runs; its frames stop after this.
    virtual void onEnterBackground() {}

    // The factory of every scene class: builds the whole layer, or returns null when the
    // build step fails.
    // Members start at zero, false or null through their own declarations.
    template <class T>
    static std::shared_ptr<T> create() {
        std::shared_ptr<T> layer(new (std::nothrow) T());
        if (!layer) return nullptr;
        // Through the base, so a scene may keep its build step protected.
        SceneLayer& base = *layer;
        base.copyWindowSize();
        if (!base.init()) return nullptr;
        return layer;
    }

    // The pictures a scene of type T lists (its static pictures()); none for one without.
    template <class T>
    static ScenePictures picturesOf() {
        if constexpr (requires { T::pictures(); }) {
            return T::pictures();
        } else {
            return {};
        }
    }

    // The scene wrapper: a new engine scene holding a freshly built layer of type T (an
    // empty scene when the build fails). The scene's pictures are measured together first,
    // and followed through its steps from then on.
    template <class T>
    static std::shared_ptr<eng::Scene> createScene() {
        const ScenePictures pictures = picturesOf<T>();
        eng::textures().preload(pictures.files());
        std::shared_ptr<T> layer = create<T>();
        auto scene = eng::Scene::create(layer ? layer->className() : "", eng::stage().windowSize());
        if (layer) scene->addChild(layer);
        followScenePictures(pictures, scene);
        return scene;
    }

  protected:
    // The build step; scenes call initKit() first, then build their content.
    virtual bool init() = 0;
    // The common beginning of the build step: listener, scale factors.
    bool initKit();
    // The layer's position of the first touch of a list.
    eng::Vec2 layerPoint(const std::vector<eng::Touch>& touches) const;

    // Sprite and label makers. The node is named `name` (the member's name) and added to
    // `parent` (the layer when null). Positions are given as the caller computed them.
    eng::Sprite* makeSprite(const std::string& name, const std::string& file, eng::Vec2 position,
                            float scale, int z, eng::Node* parent = nullptr);
    eng::Sprite* makeSprite(const std::string& name, const std::string& file, eng::Vec2 position,
                            float scaleX, float scaleY, int z, eng::Node* parent = nullptr);
    eng::Label* makeLabel(const std::string& name, const std::string& text, float fontSize,
                          eng::Vec2 position, int z, eng::Node* parent = nullptr);
    // The trace line of a particle system just made at `position` (layer coordinates).
    static void traceParticle(const std::string& file, eng::Vec2 position);
    // A full-window picture: window centre, scaled by scaleX and scaleY.
    eng::Sprite* makeBackground(const std::string& name, const std::string& file, int z);
    // Builds the sprites of a table of rows (kit/sprite_rows.h) in its order and points the
    // scene's members at them.
    template <class Scene, std::size_t N>
    void buildRows(const SpriteRow<Scene> (&rows)[N]);

  private:
    void copyWindowSize();
};

// The game's font.
inline constexpr const char* kFontFile = "ARLRDBD_0.TTF";

}  // namespace kit
