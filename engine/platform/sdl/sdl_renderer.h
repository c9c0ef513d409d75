#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/geometry.h"
#include "engine/interfaces/renderer.h"
#include "engine/platform/sdl/pixel_rect.h"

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
struct SdlFrameRecording;
class SdlFrameQueue;
struct WavesMesh;

// Draws the scene graph with SDL_Renderer geometry, so it runs on every SDL renderer that
// supports custom blend modes (OpenGL, GLES2, WebGL, Direct3D, Metal) and, but for those
// blends, on the software one, whose triangles are first made ones it can draw
// (software_triangles.h).
//
// A node draws its negative-z children, then its own content, then the other children.
// Positions are in the scene's pixels with y up, put into the window by the root transform;
// opacity multiplies down the tree. Nothing is drawn outside the scene's own area, wherever
// the root transform puts it: a scene fitted into a view of another shape leaves the bars
// beside it black, however far its pictures reach. A frame is drawn straight into the window.
// Reading it back (a screenshot) draws the last frame's scene again, through the same root
// transform, into an off-screen picture made for that read only: between two frames the scene
// stands still, so that is the frame shown.
//
// A frame fills no more pixels than it must (SdlFrameQueue): a picture is drawn clipped to the
// box of its pixels that show (its size, its node's box and its touch area stay whole), its
// rows that are opaque edge to edge are drawn without blending when it is drawn at full
// opacity, nothing is drawn where a later opaque picture fills the pixels again, and the frame
// is not cleared where an opaque picture covers the window. Only clips and blends change, never
// what is sampled where: the picture is the same, pixel for pixel, as drawing each picture
// whole and blended after a clear. What goes into a ripple's picture or a canvas is drawn the
// plain way.
//
// A frame may be drawn at fewer pixels than the window has (setDrawScale), with the same
// layout: into a picture that is then stretched over the window, or, where the window's
// owner can make the window's own store of pixels smaller while it keeps its size on screen
// (a browser's canvas), into that store. A screenshot is drawn at the window's full size.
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

    // While `recording` is given, each frame drawn lists there (emptied first) the calls it
    // made, and the calls that draw the same picture the plain way, so plain SDL can make
    // either; null stops.
    void recordFrameDraws(SdlFrameRecording* recording) { recording_ = recording; }
    SDL_Renderer* sdlRenderer() const { return renderer_; }

    // Off, every picture is drawn whole and blended after a clear: the same picture, drawn
    // the plain way, to compare with. On at first.
    void setFillSavings(bool on) { fillSavings_ = on; }

    // The share of the window's pixels, each way, that frames are drawn at, in (0, 1]; 1 at
    // first.
    void setDrawScale(float scale);
    float drawScale() const { return drawScale_; }
    // Makes the window's store of pixels `width` x `height`, its size on screen unchanged.
    using StoreResizer = std::function<void(int width, int height)>;
    // Frames drawn at fewer pixels go into the window's own smaller store, which `resize`
    // makes, instead of a picture stretched over the window.
    void drawScaledFramesThroughStore(StoreResizer resize) { resizeStore_ = std::move(resize); }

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

    // Where a frame of a `width` x `height` window is drawn at the draw scale: aims there and
    // gives the size drawn at, and whether into the window, a picture to stretch over it, or
    // the window's smaller store.
    struct FrameOutput {
        enum class Through { Window, Picture, Store };
        int width = 0, height = 0;
        Through through = Through::Window;
    };
    FrameOutput aimFrame(int width, int height);
    // Draws `root` into the current target of `width` x `height`, the root transform followed
    // by `toTarget`.
    void drawScene(Node& root, int width, int height, const Affine& toTarget);
    // Limits drawing into the frame's target to the scene's area (sceneClip_).
    void clipToScene();
    // Where the frame's own draws may draw: the scene's area, or all of the target.
    PixelRect frameClip() const { return sceneClip_.value_or(PixelRect{}); }
    void visit(Node& node, const Affine& parentWorld, float parentAlpha, bool forceVisible);
    void drawChildren(Node& node, const Affine& world, float alpha, bool negative);
    void drawContent(Node& node, const Affine& world, float alpha);
    void drawSprite(Sprite& sprite, const Affine& world, float alpha);
    void drawLabel(Label& label, const Affine& world, float alpha);
    void drawCanvas(RenderTexture& canvas, const Affine& world, float alpha);
    void drawParticles(ParticleSystem& system, const Affine& world, float alpha);
    void drawWaves(GridContainer& grid, const Affine& world, float alpha);
    // Which of the recorded lists a call goes to: the calls made, the plain way's, or both.
    enum class Lists { Both, Made, Plain };
    // The corners of `quad` in the current target; false when it would draw nothing.
    bool quadVertices(const Quad& quad, const Affine& world, const Node& node, float alpha,
                      bool flipX, SDL_Vertex (&out)[4]) const;
    void drawQuad(SDL_Texture* texture, const Quad& quad, const Affine& world, const Node& node,
                  float alpha, bool flipX, int blendMode);
    void submit(SDL_Texture* texture, const SDL_Vertex* vertices, int vertexCount,
                const int* indices, int indexCount, Lists lists = Lists::Both);
    // The current target all `colour` (a fill of `rect` only, when given), blending nothing.
    void paint(const SDL_Color& colour, const SDL_FRect* rect = nullptr, Lists lists = Lists::Both);
    // Draws what the frame has queued so far, with the frame's clear first if it is still due
    // and needed.
    void flushQueue();
    // Hands the triangles to SDL, on the software renderer first made ones it can draw; the
    // arguments then name what was handed. False when nothing was.
    bool renderGeometry(SDL_Texture* texture, const SDL_Vertex*& vertices, int& vertexCount,
                        const int*& indices, int& indexCount);
    bool recordingNow() const { return recording_ && drawingFrame_; }
    void record(SdlDrawCall&& call, Lists lists);
    // A call as recorded, clipped to the scene as the frame's own draws are; `blend` is an
    // SDL_BlendMode.
    SdlDrawCall frameCall(SDL_Texture* texture, int blend, const SDL_Vertex* vertices,
                          int vertexCount, const int* indices, int indexCount) const;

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
    // Points drawing at `target` (null: the window) of `width` x `height` pixels; returns the
    // previous.
    SDL_Texture* aimAt(SDL_Texture* target, int width, int height);
    Image readTarget(SDL_Texture* target, int width, int height);
    void pruneLabels();

    SDL_Renderer* renderer_;
    Media& media_;
    const AssetFolder& assets_;
    std::shared_ptr<GpuTextureSet> gpu_;
    std::weak_ptr<Node> lastRoot_;  // the scene of the last frame, for reading it back
    std::vector<Scratch> scratch_;  // one per nesting level of rippling containers
    std::size_t scratchDepth_ = 0;
    Scratch frame_;  // a frame drawn at fewer pixels, to stretch over the window
    std::map<const Label*, LabelPicture> labels_;
    float targetWidth_ = 0, targetHeight_ = 0;
    // The scene's area in the frame's target; none for a scene of no size.
    std::optional<PixelRect> sceneClip_;
    std::optional<int> blendOverride_;
    SdlFrameRecording* recording_ = nullptr;
    bool drawingFrame_ = false;
    bool softwareRaster_ = false;  // SDL's software renderer
    bool fillSavings_ = true;
    // While a frame with savings is drawn, its draws into its target wait in the queue.
    std::unique_ptr<SdlFrameQueue> queue_;
    bool queueing_ = false;
    bool clearDue_ = false;
    float drawScale_ = 1.0f;
    StoreResizer resizeStore_;
    bool storeShrunk_ = false;
    // Room reused from frame to frame.
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    std::vector<SDL_Vertex> softwareVertices_;
    std::vector<int> softwareIndices_;
    std::unique_ptr<WavesMesh> mesh_;
};

}  // namespace eng
