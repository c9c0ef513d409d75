#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/geometry.h"
#include "engine/interfaces/renderer.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Vertex;
struct SDL_Color;
struct SDL_FRect;

namespace eng {

class AssetFolder;
class Media;
class Node;
class Label;
class Sprite;
class ParticleSystem;
class GridContainer;
struct GpuTextureSet;
struct SdlDrawCall;
struct WavesMesh;

// Draws the scene graph with SDL_Renderer geometry, so it runs on every SDL renderer that
// supports custom blend modes (OpenGL, GLES2, WebGL, Direct3D, Metal) and, but for those
// blends, on the software one.
//
// A node draws its negative-z children, then its own content, then the other children.
// Positions are in the scene's pixels with y up, put into the window by the root transform;
// opacity multiplies down the tree. A frame is drawn straight into the window. Reading it
// back (a screenshot) draws the last frame's scene again, through the same root transform,
// into an off-screen picture made for that read only: between two frames the scene stands
// still, so that is the frame shown.
//
// Canvas calls draw the given node even when it is hidden (a brush need never be shown),
// with the opacity of its ancestors and its current world transform.
//
// A picture from an asset file gives up its pixels once it is on the GPU; one that comes to a
// frame with neither pixels nor a GPU copy (not brought ahead, or let go of) is decoded then,
// by `media` from the asset folder. Labels are drawn with
// `media` too, in their fonts from the folder.
class SdlRenderer : public Renderer {
  public:
    // Takes ownership of `renderer`; `media` and `assets` outlive it.
    SdlRenderer(SDL_Renderer* renderer, Media& media, const AssetFolder& assets);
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
    bool uploadPicture(Texture& picture) override;

    // The window's drawable size in pixels.
    int outputWidth() const;
    int outputHeight() const;

    // While `list` is given, each frame drawn lists the calls it made into the window there
    // (emptied first), so plain SDL can draw the same picture; null stops.
    void recordFrameDraws(std::vector<SdlDrawCall>* list) { recording_ = list; }
    SDL_Renderer* sdlRenderer() const { return renderer_; }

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
    // Pixels of a target, x right and y down as SDL counts them.
    struct PixelBox {
        float minX = 0, minY = 0, maxX = -1, maxY = -1;
        bool empty() const { return maxX < minX || maxY < minY; }
        void add(float x, float y);
    };
    // The picture a rippling container's children are drawn into. Only `used` holds anything:
    // the rest is transparent.
    struct Scratch {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;
        PixelBox used;
    };

    void drawScene(Node& root, int height);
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
    void submit(SDL_Texture* texture, const SDL_Vertex* vertices, int vertexCount,
                const int* indices, int indexCount);
    // The current target all `colour` (a fill of `rect` only, when given), blending nothing.
    void paint(const SDL_Color& colour, const SDL_FRect* rect = nullptr);
    bool recordingNow() const { return recording_ && drawingFrame_; }

    // Sets the blend for the next draw (or the eraser's, during an erase); false when the
    // draw must be skipped.
    bool useBlend(SDL_Texture* texture, int blendMode);
    SDL_Texture* textureOf(Texture& texture);
    // This renderer's GPU copy of `texture`; null when it has none (a copy of another
    // renderer's is dropped).
    SDL_Texture* heldCopy(Texture& texture);
    // The GPU copy of `texture`'s pixels, which a picture from a file then lets go of.
    SDL_Texture* upload(Texture& texture);
    SDL_Texture* canvasTexture(RenderTexture& canvas);
    SDL_Texture* labelTexture(Label& label, int& width, int& height);
    Scratch* scratchTarget(std::size_t depth, int width, int height);
    // The mesh's tiles whose part of the picture lies within `used` (the rest would only
    // draw transparent pixels), into indices_.
    void tilesOver(const WavesMesh& mesh, const PixelBox& used, int width, int height);
    // Points drawing at `target` (null: the window) of `height` pixels; returns the previous.
    SDL_Texture* aimAt(SDL_Texture* target, int height);
    Image readTarget(SDL_Texture* target, int width, int height);
    void pruneLabels();

    SDL_Renderer* renderer_;
    Media& media_;
    const AssetFolder& assets_;
    std::shared_ptr<GpuTextureSet> gpu_;
    std::weak_ptr<Node> lastRoot_;  // the scene of the last frame, for reading it back
    std::vector<Scratch> scratch_;  // one per nesting level of rippling containers
    std::size_t scratchDepth_ = 0;
    std::map<const Label*, LabelPicture> labels_;
    float targetHeight_ = 0;
    std::optional<int> blendOverride_;
    std::vector<SdlDrawCall>* recording_ = nullptr;
    bool drawingFrame_ = false;
    // Room reused from frame to frame.
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    std::unique_ptr<WavesMesh> mesh_;
};

}  // namespace eng
