#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/geometry.h"
#include "engine/renderer.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace eng {

class Node;
class Label;
class Sprite;
class ParticleSystem;
class GridContainer;
struct GpuTextureSet;

// Draws the scene graph with SDL_Renderer geometry, so it runs on every SDL renderer that
// supports custom blend modes (OpenGL, GLES2, Direct3D, Metal).
//
// A node draws its negative-z children, then its own content, then the other children.
// Positions are in the scene's pixels with y up, put into the window by the root transform;
// opacity multiplies down the tree. A frame is drawn into an off-screen picture first, so the
// last frame can be read back or saved at any time; present() shows it in the window.
//
// Canvas calls draw the given node even when it is hidden (a brush need never be shown),
// with the opacity of its ancestors and its current world transform.
class SdlRenderer : public Renderer {
  public:
    // Takes ownership of `renderer`.
    explicit SdlRenderer(SDL_Renderer* renderer);
    ~SdlRenderer() override;
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    void drawFrame(Node& root) override;
    void present() override;
    bool saveScreenshot(const std::string& path) override;
    Image readFrame() override;

    void canvasClear(RenderTexture& canvas, Color color) override;
    void canvasDraw(RenderTexture& canvas, Node& node) override;
    void canvasErase(RenderTexture& canvas, Node& brush) override;
    Image canvasRead(const RenderTexture& canvas) override;

    // The window's drawable size in pixels.
    int outputWidth() const;
    int outputHeight() const;

  private:
    struct LabelPicture {
        std::weak_ptr<Node> node;
        unsigned revision = 0;
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;
    };
    struct Quad {
        Vec2 corners[4];  // bottom-left, bottom-right, top-right, top-left in local space
        float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
    };

    void visit(Node& node, const Affine& parentWorld, float parentAlpha, bool forceVisible);
    void drawChildren(Node& node, const Affine& world, float alpha, bool negative);
    void drawContent(Node& node, const Affine& world, float alpha);
    void drawSprite(Sprite& sprite, const Affine& world, float alpha);
    void drawLabel(Label& label, const Affine& world, float alpha);
    void drawCanvas(RenderTexture& canvas, const Affine& world, float alpha);
    void drawParticles(ParticleSystem& system, const Affine& world, float alpha);
    void drawWaves(GridContainer& grid, const Affine& world, float alpha);
    void drawQuad(SDL_Texture* texture, const Quad& quad, const Affine& world, const Node& node,
                  float alpha, bool flipX, int blendMode);

    // Sets the blend for the next draw (or the eraser's, during an erase); false when the
    // draw must be skipped.
    bool useBlend(SDL_Texture* texture, int blendMode);
    SDL_Texture* textureOf(Texture& texture);
    SDL_Texture* canvasTexture(RenderTexture& canvas);
    SDL_Texture* labelTexture(Label& label, int& width, int& height);
    SDL_Texture* scratchTarget(std::size_t depth, int width, int height);
    bool ensureFrameTarget();
    // Points drawing at `target` (null: the frame) and returns the previous target.
    SDL_Texture* aimAt(SDL_Texture* target, int height);
    Image readTarget(SDL_Texture* target, int width, int height);
    void pruneLabels();

    SDL_Renderer* renderer_;
    std::shared_ptr<GpuTextureSet> gpu_;
    SDL_Texture* frame_ = nullptr;
    int frameWidth_ = 0, frameHeight_ = 0;
    bool frameDrawn_ = false;
    std::vector<SDL_Texture*> scratch_;  // one per nesting level of rippling containers
    std::size_t scratchDepth_ = 0;
    std::map<const Label*, LabelPicture> labels_;
    float targetHeight_ = 0;
    std::optional<int> blendOverride_;
};

}  // namespace eng
