/*
 * Draws a tree of nodes through SDL's 2D renderer, onto the window or into a texture. A walk down
 * the tree carries each node's world map and opacity, turns its content into textured triangles
 * and either queues them or draws them at once. Queued draws wait for a flush, where those that
 * would not show are dropped. The target's size, the scratch depth and the erase blend are shared
 * by the whole walk, so canvas and ripple drawing put them back when done. Textures are made when
 * first needed and kept between frames.
 */
#include "engine/platform/sdl/sdl_renderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/asset_folder.h"
#include "engine/grid_container.h"
#include "engine/interfaces/media.h"
#include "engine/label.h"
#include "engine/node.h"
#include "engine/particle_system.h"
#include "engine/picture_parts.h"
#include "engine/pixel_coverage.h"
#include "engine/platform/sdl/sdl_blend.h"
#include "engine/platform/sdl/sdl_draw_list.h"
#include "engine/platform/sdl/sdl_frame_queue.h"
#include "engine/platform/sdl/sdl_gpu_texture.h"
#include "engine/platform/sdl/software_triangles.h"
#include "engine/platform/sdl/waves_mesh.h"
#include "engine/render_texture.h"
#include "engine/sprite.h"

namespace eng {

namespace {

// Two triangles sharing the diagonal from corner 0 to corner 2. SdlFrameQueue compares a draw's
// indices with this same order, so a quad indexed otherwise would never count as a cover.
constexpr int kQuadIndices[6] = {0, 1, 2, 2, 3, 0};
constexpr SDL_Color kBlack{0, 0, 0, 255};

SDL_Texture* uploadImage(SDL_Renderer* renderer, const Image& image) {
    SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32,
                                             SDL_TEXTUREACCESS_STATIC, image.width, image.height);
    if (!texture) return nullptr;
    SDL_UpdateTexture(texture, nullptr, image.rgba.data(), image.width * 4);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    return texture;
}

// The pixels start undefined, so each user clears or covers them itself: a canvas is cleared when
// made, a scratch picture is marked as used all over, and a scene begins with its clear or a
// picture that fills it.
SDL_Texture* makeTarget(SDL_Renderer* renderer, int width, int height) {
    SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32,
                                             SDL_TEXTUREACCESS_TARGET, width, height);
    if (texture) SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    return texture;
}

// Rounded, not cut: 0.5 gives 128, and anything under about 0.0019 gives 0, which quadVertices()
// takes as nothing to draw.
Uint8 alphaByte(float alpha) {
    return static_cast<Uint8>(std::lround(std::clamp(alpha, 0.0f, 1.0f) * 255.0f));
}

SdlDrawCall geometryCall(SDL_Renderer* renderer, SDL_Texture* texture, SDL_BlendMode blend,
                         const SDL_Vertex* vertices, int vertexCount, const int* indices,
                         int indexCount) {
    SdlDrawCall call;
    call.target = SDL_GetRenderTarget(renderer);
    call.texture = texture;
    call.blend = blend;
    call.vertices.assign(vertices, vertices + vertexCount);
    call.indices.assign(indices, indices + indexCount);
    return call;
}

// The alpha comes from the walk, which has multiplied the opacities down the tree; the node's own
// colour gives only red, green and blue.
SDL_Color vertexColor(const Node& node, float alpha) {
    const Color c = node.color();
    return SDL_Color{c.r, c.g, c.b, alphaByte(alpha)};
}

}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, Media& media, const AssetFolder& assets)
    : renderer_(renderer),
      media_(media),
      assets_(assets),
      gpu_(std::make_shared<GpuTextureSet>()),
      queue_(std::make_unique<SdlFrameQueue>()),
      mesh_(std::make_unique<WavesMesh>()) {
    SDL_assert(renderer_);
    SDL_RendererInfo info;
    softwareRaster_ =
        SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

SdlRenderer::~SdlRenderer() {
    // Textures go before the renderer that made them. destroyAll() also empties the handles that
    // pictures and canvases still hold, so letting go of one later does not touch SDL.
    gpu_->destroyAll();
    for (auto& [label, picture] : labels_) SDL_DestroyTexture(picture.texture);
    for (const Scratch& picture : scratch_) SDL_DestroyTexture(picture.texture);
    SDL_DestroyTexture(frame_.texture);
    SDL_DestroyRenderer(renderer_);
}

int SdlRenderer::outputWidth() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return w;
}

int SdlRenderer::outputHeight() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return h;
}

// The size goes with the target because vertices are turned over against targetHeight_: a stale
// height would shift the whole picture up or down. Only the old target is returned, so a caller
// that needs the old size back saves it first.
SDL_Texture* SdlRenderer::aimAt(SDL_Texture* target, int width, int height) {
    SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
    SDL_SetRenderTarget(renderer_, target);
    targetWidth_ = static_cast<float>(width);
    targetHeight_ = static_cast<float>(height);
    return previous;
}

void SdlRenderer::setDrawScale(float scale) {
    // Never above 1, as a frame is not drawn larger than its window, and never 0, which would
    // leave no pixels to draw.
    drawScale_ = std::clamp(scale, 1e-3f, 1.0f);
}

void SdlRenderer::drawFrame(Node& root) {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    if (w <= 0 || h <= 0) return;
    if (recording_) {
        recording_->made.clear();
        recording_->plain.clear();
    }
    const FrameOutput out = aimFrame(w, h);
    // While this is set, textureOf() may leave out a picture held back as hidden; readFrame()
    // draws without it, and so has such pictures made.
    drawingFrame_ = true;
    // The scale is taken from the rounded size: at half scale a window 1001 wide is drawn 501
    // wide, and 501/1001 makes the scene end exactly at the last column, where 0.5 would fall
    // short of it.
    drawScene(root, out.width, out.height,
              Affine::scaling(static_cast<float>(out.width) / static_cast<float>(w),
                              static_cast<float>(out.height) / static_cast<float>(h)));
    drawingFrame_ = false;
    if (out.through == FrameOutput::Through::Picture) {
        aimAt(nullptr, w, h);
        SDL_SetTextureBlendMode(frame_.texture, SDL_BLENDMODE_NONE);
        SDL_RenderCopy(renderer_, frame_.texture, nullptr, nullptr);
    } else if (out.through == FrameOutput::Through::Store) {
        // SDL takes touches on the window as falling in its viewport; between frames they
        // fall in the whole window, as the game lays it out.
        SDL_RenderSetViewport(renderer_, nullptr);
    }
    // Held weakly: readFrame() can draw the scene again while it lives, without keeping it alive.
    lastRoot_ = root.weak_from_this();
    pruneLabels();
}

// Picks where the frame goes. At full size it is the window itself. Below that it is the window
// with its store shrunk, if resizeStore_ is set, or else a picture that drawFrame() stretches over
// the window. A size that rounds to nothing is drawn 1 pixel wide or high.
SdlRenderer::FrameOutput SdlRenderer::aimFrame(int width, int height) {
    const int w = std::max(1, static_cast<int>(std::lround(width * drawScale_)));
    const int h = std::max(1, static_cast<int>(std::lround(height * drawScale_)));
    if (w == width && h == height) {
        aimAt(nullptr, width, height);
        // A store shrunk by an earlier frame gets its full size back once, on the first frame
        // drawn at full scale again.
        if (storeShrunk_) {
            resizeStore_(width, height);
            storeShrunk_ = false;
        }
        return {width, height, FrameOutput::Through::Window};
    }
    if (resizeStore_) {
        aimAt(nullptr, w, h);
        resizeStore_(w, h);
        storeShrunk_ = true;
        // SDL still counts the window's full size, and the store is its bottom-left corner
        // (a GL window's origin).
        const SDL_Rect store{0, height - h, w, h};
        // For a window of 1280 by 720 at half scale, the viewport is 640 by 360 placed at row 360.
        SDL_RenderSetViewport(renderer_, &store);
        return {w, h, FrameOutput::Through::Store};
    }
    if (!frame_.texture || frame_.width != w || frame_.height != h) {
        SDL_DestroyTexture(frame_.texture);
        frame_ = Scratch{makeTarget(renderer_, w, h), w, h, {}};
    }
    // Without a picture to draw into, the frame is drawn at full size rather than not at all.
    if (!frame_.texture) {
        aimAt(nullptr, width, height);
        return {width, height, FrameOutput::Through::Window};
    }
    aimAt(frame_.texture, w, h);
    return {w, h, FrameOutput::Through::Picture};
}

// Draws the tree under `root` into the current target. `world` stops at the root's parent, because
// visit() applies each node's own map, the root's included.
void SdlRenderer::drawScene(Node& root, int width, int height, const Affine& toTarget) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    targetWidth_ = static_cast<float>(width);
    targetHeight_ = static_cast<float>(height);
    const Affine parent = root.parent() ? root.parent()->nodeToWorld() : Affine::identity();
    const Affine world = parent.then(rootTransform()).then(toTarget);
    sceneClip_.reset();
    const Size size = root.contentSize();
    if (size.width > 0 && size.height > 0) {
        // For an area from 10.4 to 20.6 the columns are 10 up to but not including 21, whose
        // middles run from 10.5 to 20.5. Rows count down from the top, so maxY gives the first
        // one.
        const Rect area = world.applyToRect({{0, 0}, size});
        // The pixels whose middles lie in the area.
        sceneClip_ = PixelRect{static_cast<int>(std::lround(area.minX())),
                               static_cast<int>(std::lround(targetHeight_ - area.maxY())),
                               static_cast<int>(std::lround(area.maxX())),
                               static_cast<int>(std::lround(targetHeight_ - area.minY()))};
    }
    // Without the savings each draw reaches SDL as it is met, so the clear comes first and the
    // scene's clip is set on the renderer, not carried by every draw.
    if (!fillSavings_) {
        queueing_ = false;
        paint(kBlack);
        clipToScene();
        visit(root, world, 1.0f, false);
        return;
    }
    // Only listed, not carried out: the plain list shows the frame as if nothing were saved, and
    // that begins with a clear.
    if (recordingNow()) paint(kBlack, nullptr, Lists::Plain);
    queueing_ = true;
    // The clear waits for the first flush, which alone can tell whether a picture fills the whole
    // target.
    clearDue_ = true;
    visit(root, world, 1.0f, false);
    flushQueue();
    queueing_ = false;
}

// Draws what is queued and empties the queue. It runs at the end of a scene and also before each
// ripple at the top level, so one frame may flush several times; clearDue_ lets only the first of
// them clear, since a later clear would wipe what is already drawn.
void SdlRenderer::flushQueue() {
    const bool clear =
        queue_->settle(static_cast<int>(targetWidth_), static_cast<int>(targetHeight_));
    if (clearDue_ && clear) paint(kBlack, nullptr, Lists::Made);
    clearDue_ = false;
    // The clip is set afresh for the first draw, whatever set it last.
    bool clipped = true;
    for (const SdlFrameQueue::Draw& d : queue_->draws()) {
        if (d.gone) continue;
        // The mode is set again for each draw: one texture may be queued both blended and
        // unblended, and holds only the mode last set.
        if (d.texture) {
            SDL_SetTextureBlendMode(d.texture, d.blend);
        } else {
            SDL_SetRenderDrawBlendMode(renderer_, d.blend);
        }
        const SDL_Rect clip{d.clip.x0, d.clip.y0, d.clip.x1 - d.clip.x0, d.clip.y1 - d.clip.y0};
        const bool clipping = queue_->needsClip(d);
        if (clipping || clipped) SDL_RenderSetClipRect(renderer_, clipping ? &clip : nullptr);
        clipped = clipping;
        const SDL_Vertex* vertices = queue_->vertices(d);
        const int* indices = queue_->indices(d);
        int vertexCount = d.vertexCount, indexCount = d.indexCount;
        // These locals are passed by reference and may come back pointing at fitted triangles, so
        // the call recorded below is the one really made.
        if (!renderGeometry(d.texture, vertices, vertexCount, indices, indexCount)) continue;
        if (d.listed && recordingNow()) {
            SdlDrawCall call = geometryCall(renderer_, d.texture, d.blend, vertices, vertexCount,
                                            indices, indexCount);
            call.clipped = clipping;
            call.clip = clip;
            record(std::move(call), Lists::Made);
        }
    }
    if (clipped) SDL_RenderSetClipRect(renderer_, nullptr);
    // Emptied last, as the vertex and index pointers above point into the queue.
    queue_->clear();
}

void SdlRenderer::clipToScene() {
    if (!sceneClip_) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    const PixelRect& c = *sceneClip_;
    const SDL_Rect area{c.x0, c.y0, c.x1 - c.x0, c.y1 - c.y0};
    SDL_RenderSetClipRect(renderer_, &area);
}

void SdlRenderer::present() {
    SDL_RenderPresent(renderer_);
}

Image SdlRenderer::readTarget(SDL_Texture* target, int width, int height) {
    Image image;
    // A null target would mean the window to SDL, so it is turned away here. An empty image also
    // stands for a failed read.
    if (!target || width <= 0 || height <= 0) return image;
    SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
    SDL_SetRenderTarget(renderer_, target);
    image.width = width;
    image.height = height;
    image.rgba = PixelBytes::forOverwrite(static_cast<std::size_t>(width) * height * 4);
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, image.rgba.data(),
                             width * 4) != 0) {
        image = Image{};
    }
    SDL_SetRenderTarget(renderer_, previous);
    return image;
}

// Draws the last frame's tree once more into a texture of its own, at the full output size
// whatever the draw scale, and reads that. Nothing comes back before the first frame or after its
// root has gone.
Image SdlRenderer::readFrame() {
    const std::shared_ptr<Node> root = lastRoot_.lock();
    if (!root) return {};
    const int w = outputWidth(), h = outputHeight();
    SDL_Texture* picture = makeTarget(renderer_, w, h);
    if (!picture) return {};
    SDL_Texture* previous = aimAt(picture, w, h);
    drawScene(*root, w, h, Affine::identity());
    Image image = readTarget(picture, w, h);
    aimAt(previous, w, h);
    SDL_DestroyTexture(picture);
    return image;
}

bool SdlRenderer::saveScreenshot(const std::string& path) {
    Image frame = readFrame();
    if (frame.empty()) return false;
    // The surface borrows the frame's pixels without copying them, so `frame` must outlive it.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        frame.rgba.data(), frame.width, frame.height, 32, frame.width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return false;
    const bool saved = IMG_SavePNG(surface, path.c_str()) == 0;
    SDL_FreeSurface(surface);
    return saved;
}

// --- textures ----------------------------------------------------------------------------

SDL_Texture* SdlRenderer::heldCopy(Texture& texture) {
    void* handle = texture.backendHandle();
    if (!handle) return nullptr;
    if (gpu_->owns(handle)) return static_cast<GpuTexture*>(handle)->texture;
    // A copy of a renderer that has gone.
    texture.setBackendHandle(nullptr, nullptr);
    return nullptr;
}

// Gives the texture to draw with, from the cheapest source that has it: the copy on the GPU, then
// pixels already decoded, then the file. Null when none of them yields one.
SDL_Texture* SdlRenderer::textureOf(Texture& texture) {
    if (texture.empty()) return nullptr;
    if (SDL_Texture* held = heldCopy(texture)) return held;
    // Hidden in this frame under an opaque picture, it is not made for it.
    if (texture.heldBack() && drawingFrame_ && !texture.hasPixels()) return nullptr;
    // Not brought here ahead of the frame: decoded now, once.
    if (!texture.hasPixels()) {
        texture.takePixels(media_.decodeImage(assets_.path(texture.name())));
        if (!texture.hasPixels()) return nullptr;
    }
    return upload(texture);
}

bool SdlRenderer::uploadPicture(Texture& picture) {
    if (heldCopy(picture)) return true;
    return picture.hasPixels() && upload(picture) != nullptr;
}

SDL_Texture* SdlRenderer::upload(Texture& texture) {
    SDL_Texture* uploaded = uploadImage(renderer_, texture.image());
    if (!uploaded) return nullptr;
    GpuTexture* handle = gpu_->adopt(gpu_, uploaded, texture.width(), texture.height());
    // Measured now, while the pixels are still here; below they may be let go. drawSprite() uses
    // it to split the picture into parts.
    handle->coverage = texture.coverage() ? *texture.coverage() : measureCoverage(texture.image());
    texture.setBackendHandle(handle, &releaseGpuTexture);
    // Nothing reads a picture back from the GPU, and one from a file can be decoded again.
    if (texture.fromAssetFile()) texture.releasePixels();
    return uploaded;
}

// Finds the canvas's texture or makes one, fully transparent. The old target is put back, because
// this may run in the middle of a frame, when a canvas is drawn for the first time.
SDL_Texture* SdlRenderer::canvasTexture(RenderTexture& canvas) {
    const int w = canvas.pixelWidth(), h = canvas.pixelHeight();
    if (w <= 0 || h <= 0) return nullptr;
    if (void* handle = canvas.backendHandle(); handle && gpu_->owns(handle)) {
        return static_cast<GpuTexture*>(handle)->texture;
    }
    SDL_Texture* target = makeTarget(renderer_, w, h);
    if (!target) return nullptr;
    SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
    SDL_SetRenderTarget(renderer_, target);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
    SDL_RenderClear(renderer_);
    SDL_SetRenderTarget(renderer_, previous);
    canvas.setBackendHandle(gpu_->adopt(gpu_, target, w, h), &releaseGpuTexture);
    return target;
}

SDL_Texture* SdlRenderer::labelTexture(Label& label, int& width, int& height) {
    LabelPicture& picture = labels_[&label];
    // The map is keyed by address, and a new label may take the address of one that has gone; the
    // weak pointer tells them apart. An empty text also keeps its entry, with no texture, so it is
    // not rendered again until its revision changes.
    const bool sameNode = !picture.node.expired() && picture.node.lock().get() == &label;
    if (!sameNode || picture.revision != label.revision()) {
        SDL_DestroyTexture(picture.texture);
        picture = LabelPicture{};
        picture.node = label.weak_from_this();
        picture.revision = label.revision();
        // Rendered white, so that the vertex colours can tint it to the label's own colour.
        Image text = media_.renderText(assets_.path(label.fontFile()), label.fontSize(),
                                       label.text(), kWhite);
        if (!text.empty()) {
            picture.texture = uploadImage(renderer_, text);
            picture.width = text.width;
            picture.height = text.height;
        }
    }
    width = picture.width;
    height = picture.height;
    return picture.texture;
}

void SdlRenderer::pruneLabels() {
    std::erase_if(labels_, [](auto& entry) {
        if (!entry.second.node.expired()) return false;
        SDL_DestroyTexture(entry.second.texture);
        return true;
    });
}

void SdlRenderer::PixelBox::add(float x, float y) {
    if (empty()) {
        minX = maxX = x;
        minY = maxY = y;
        return;
    }
    minX = std::min(minX, x);
    maxX = std::max(maxX, x);
    minY = std::min(minY, y);
    maxY = std::max(maxY, y);
}

// Ripples inside ripples need a picture each, hence one for every depth, kept between frames. The
// pointer returned holds only until a deeper call enlarges scratch_.
SdlRenderer::Scratch* SdlRenderer::scratchTarget(std::size_t depth, int width, int height) {
    if (scratch_.size() <= depth) scratch_.resize(depth + 1);
    Scratch& picture = scratch_[depth];
    if (!picture.texture || picture.width != width || picture.height != height) {
        SDL_DestroyTexture(picture.texture);
        picture = Scratch{makeTarget(renderer_, width, height), width, height, {}};
        // A new target's pixels are undefined: all of it is to be cleared.
        picture.used.add(0, 0);
        picture.used.add(static_cast<float>(width), static_cast<float>(height));
    }
    return picture.texture ? &picture : nullptr;
}

// --- the scene graph ---------------------------------------------------------------------

void SdlRenderer::visit(Node& node, const Affine& parentWorld, float parentAlpha,
                        bool forceVisible) {
    // forceVisible reaches only the first node: a canvas can draw a hidden one, but its hidden
    // children stay hidden.
    if (!node.visible() && !forceVisible) return;
    const Affine world = node.nodeToParent().then(parentWorld);
    const float alpha = parentAlpha * static_cast<float>(node.opacity()) / 255.0f;
    if (node.content() == Node::Content::Ripples) {
        auto& grid = static_cast<GridContainer&>(node);
        if (grid.wavesState().active) {
            drawWaves(grid, world, alpha);
            return;
        }
    }
    drawChildren(node, world, alpha, true);
    drawContent(node, world, alpha);
    drawChildren(node, world, alpha, false);
}

void SdlRenderer::drawChildren(Node& node, const Affine& world, float alpha, bool negative) {
    // Called twice for each node, around its content: children below z 0 go under it, the rest, 0
    // included, over it. Each call keeps the list's order.
    for (Node* child : node.childrenInDrawOrder()) {
        if ((child->z() < 0) == negative) visit(*child, world, alpha, false);
    }
}

void SdlRenderer::drawContent(Node& node, const Affine& world, float alpha) {
    switch (node.content()) {
        case Node::Content::Picture:
            drawSprite(static_cast<Sprite&>(node), world, alpha);
            break;
        case Node::Content::Text:
            drawLabel(static_cast<Label&>(node), world, alpha);
            break;
        case Node::Content::Particles:
            drawParticles(static_cast<ParticleSystem&>(node), world, alpha);
            break;
        case Node::Content::Canvas:
            drawCanvas(static_cast<RenderTexture&>(node), world, alpha);
            break;
        case Node::Content::None:
        case Node::Content::Ripples:
            break;
    }
}

bool SdlRenderer::quadVertices(const Quad& quad, const Affine& world, const Node& node, float alpha,
                               bool flipX, SDL_Vertex (&out)[4]) const {
    const SDL_Color color = vertexColor(node, alpha);
    // Drawn at no opacity, a picture leaves every pixel as it was, in normal blending and
    // erasing alike: it costs filling and changes nothing.
    if (color.a == 0) return false;
    const float u0 = flipX ? quad.u1 : quad.u0;
    const float u1 = flipX ? quad.u0 : quad.u1;
    const SDL_FPoint uv[4] = {{u0, quad.v1}, {u1, quad.v1}, {u1, quad.v0}, {u0, quad.v0}};
    for (int i = 0; i < 4; ++i) {
        const Vec2 p = world.apply(quad.corners[i]);
        // Nodes measure y upwards and SDL downwards: in a target 720 high, y 100 becomes 620. That
        // is why corners 0 and 1, the bottom ones, take the v1 of the quad.
        out[i] = SDL_Vertex{{p.x, targetHeight_ - p.y}, color, uv[i]};
    }
    return true;
}

void SdlRenderer::drawQuad(SDL_Texture* texture, const Quad& quad, const Affine& world,
                           const Node& node, float alpha, bool flipX, int blendMode) {
    SDL_Vertex v[4];
    if (!quadVertices(quad, world, node, alpha, flipX, v)) return;
    // Before submit(), which reads the mode back from the texture to queue or record it.
    if (!useBlend(texture, blendMode)) return;
    submit(texture, v, 4, kQuadIndices, 6);
}

// Takes triangles whose blend mode is already set. In a queueing scene they are stored until the
// flush; otherwise, as inside a ripple's picture, they are drawn at once.
void SdlRenderer::submit(SDL_Texture* texture, const SDL_Vertex* vertices, int vertexCount,
                         const int* indices, int indexCount, Lists lists) {
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    if (texture) {
        SDL_GetTextureBlendMode(texture, &blend);
    } else {
        SDL_GetRenderDrawBlendMode(renderer_, &blend);
    }
    if (queueing_ && scratchDepth_ == 0) {
        if (lists != Lists::Made && recordingNow()) {
            record(frameCall(texture, blend, vertices, vertexCount, indices, indexCount),
                   Lists::Plain);
        }
        queue_->add(texture, blend, vertices, vertexCount, indices, indexCount, frameClip(),
                    lists != Lists::Plain);
        return;
    }
    if (!renderGeometry(texture, vertices, vertexCount, indices, indexCount)) return;
    if (scratchDepth_ > 0) {
        // The box of all vertices drawn tells drawWaves() which part of the picture to ripple and,
        // the next time, to clear. The index is one less because the depth was raised after the
        // picture was taken.
        PixelBox& used = scratch_[scratchDepth_ - 1].used;
        for (int i = 0; i < vertexCount; ++i)
            used.add(vertices[i].position.x, vertices[i].position.y);
    }
    if (recordingNow()) {
        record(frameCall(texture, blend, vertices, vertexCount, indices, indexCount), lists);
    }
}

// Draws the triangles, for SDL's software renderer only after fitting them to the texture and the
// target. The arguments are then pointed at the fitted arrays, which last until the next call;
// false means that the fitting left nothing to draw.
bool SdlRenderer::renderGeometry(SDL_Texture* texture, const SDL_Vertex*& vertices,
                                 int& vertexCount, const int*& indices, int& indexCount) {
    if (softwareRaster_) {
        int textureWidth = 0, textureHeight = 0, targetWidth = 0, targetHeight = 0;
        if (texture) SDL_QueryTexture(texture, nullptr, nullptr, &textureWidth, &textureHeight);
        if (SDL_Texture* target = SDL_GetRenderTarget(renderer_)) {
            SDL_QueryTexture(target, nullptr, nullptr, &targetWidth, &targetHeight);
        } else {
            SDL_GetRendererOutputSize(renderer_, &targetWidth, &targetHeight);
        }
        softwareVertices_.clear();
        softwareIndices_.clear();
        fitTrianglesForSoftware(vertices, indices, indexCount, textureWidth, textureHeight,
                                targetWidth, targetHeight, softwareVertices_, softwareIndices_);
        if (softwareIndices_.empty()) return false;
        vertices = softwareVertices_.data();
        vertexCount = static_cast<int>(softwareVertices_.size());
        indices = softwareIndices_.data();
        indexCount = static_cast<int>(softwareIndices_.size());
    }
    SDL_RenderGeometry(renderer_, texture, vertices, vertexCount, indices, indexCount);
    return true;
}

// Fills `rect`, or the whole target when it is null. With Lists::Plain nothing is painted and the
// call is at most recorded.
void SdlRenderer::paint(const SDL_Color& colour, const SDL_FRect* rect, Lists lists) {
    if (lists != Lists::Plain) {
        // Unblended, so that the colour replaces what is there: transparent black, blended, would
        // clear nothing from a scratch picture.
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer_, colour.r, colour.g, colour.b, colour.a);
        if (rect) {
            SDL_RenderFillRectF(renderer_, rect);
        } else {
            SDL_RenderClear(renderer_);
        }
    }
    if (!recordingNow()) return;
    SdlDrawCall call;
    call.kind = rect ? SdlDrawCall::Kind::Fill : SdlDrawCall::Kind::Clear;
    call.target = SDL_GetRenderTarget(renderer_);
    call.blend = SDL_BLENDMODE_NONE;
    call.colour = colour;
    if (rect) call.rect = *rect;
    record(std::move(call), lists);
}

SdlDrawCall SdlRenderer::frameCall(SDL_Texture* texture, int blend, const SDL_Vertex* vertices,
                                   int vertexCount, const int* indices, int indexCount) const {
    SdlDrawCall call = geometryCall(renderer_, texture, static_cast<SDL_BlendMode>(blend), vertices,
                                    vertexCount, indices, indexCount);
    const PixelRect target{0, 0, static_cast<int>(targetWidth_), static_cast<int>(targetHeight_)};
    // A clip that holds the whole target changes nothing, so the call is listed unclipped; a
    // scratch picture has no scene clip at all.
    if (scratchDepth_ > 0 || frameClip().holds(target)) return call;
    const PixelRect c = frameClip().meet(target);
    call.clipped = true;
    call.clip = SDL_Rect{c.x0, c.y0, c.x1 - c.x0, c.y1 - c.y0};
    return call;
}

void SdlRenderer::record(SdlDrawCall&& call, Lists lists) {
    // Copied first, since the next line moves the call away. Both lists live in recording_, which
    // is used unchecked: callers ask recordingNow() first.
    if (lists == Lists::Both) recording_->made.push_back(call);
    (lists == Lists::Made ? recording_->made : recording_->plain).push_back(std::move(call));
}

bool SdlRenderer::useBlend(SDL_Texture* texture, int blendMode) {
    // While canvasErase() runs, its blend replaces the one each draw asks for; false tells the
    // caller to skip the draw.
    const auto mode = static_cast<SDL_BlendMode>(blendOverride_.value_or(blendMode));
    auto apply = [&](SDL_BlendMode m) {
        return texture ? SDL_SetTextureBlendMode(texture, m)
                       : SDL_SetRenderDrawBlendMode(renderer_, m);
    };
    if (apply(mode) == 0) return true;
    // Renderers without custom blends (the software one) draw those as normal blends, but an
    // eraser that cannot erase must not paint either.
    if (blendOverride_) return false;
    apply(SDL_BLENDMODE_BLEND);
    return true;
}

namespace {

// The quad covering (0, 0) - (w, h).
void setRect(Vec2 (&corners)[4], float x, float y, float w, float h) {
    corners[0] = {x, y};
    corners[1] = {x + w, y};
    corners[2] = {x + w, y + h};
    corners[3] = {x, y + h};
}

}  // namespace

namespace {

// Where a picture's texels land in the target, for a quad drawn with texture coordinates
// across the whole picture: an affine map, from the quad's corners.
class TexelsToTarget {
  public:
    // `v` bottom-left, bottom-right, top-right, top-left in the node's own space.
    TexelsToTarget(const SDL_Vertex (&v)[4], int width, int height)
        : origin_(v[0].position),
          width_(static_cast<float>(width)),
          height_(static_cast<float>(height)),
          u0_(v[0].tex_coord.x),
          v0_(v[0].tex_coord.y) {
        // The sides are divided by their span of texture coordinates, which must not be 0. A
        // flipped picture has a negative du, and alongU_ turns round with it.
        const float du = v[1].tex_coord.x - v[0].tex_coord.x;
        const float dv = v[3].tex_coord.y - v[0].tex_coord.y;
        alongU_ = {(v[1].position.x - v[0].position.x) / du,
                   (v[1].position.y - v[0].position.y) / du};
        alongV_ = {(v[3].position.x - v[0].position.x) / dv,
                   (v[3].position.y - v[0].position.y) / dv};
    }

    // Rows of texels run along the target's rows or along its columns.
    bool upright() const {
        // Exact zeros are asked for: at the slightest tilt, a row of texels could cross several
        // rows of pixels.
        return (alongU_.y == 0 && alongV_.x == 0) || (alongU_.x == 0 && alongV_.y == 0);
    }
    // The pixels the texels left..right by top..bottom may reach, and those they surely
    // cover.
    PixelRect reached(float left, float top, float right, float bottom) const {
        const Bounds b = bounds(left, top, right, bottom);
        return pixelsReached(b.x0, b.y0, b.x1, b.y1);
    }
    PixelRect within(float left, float top, float right, float bottom) const {
        const Bounds b = bounds(left, top, right, bottom);
        return pixelsWithin(b.x0, b.y0, b.x1, b.y1);
    }

  private:
    struct Bounds {
        float x0, y0, x1, y1;
    };
    SDL_FPoint at(float x, float y) const {
        // Texel column 16 of 64 is u 0.25, a quarter of the way along the bottom edge when u0_ is
        // 0. Where v runs from 1 at the bottom to 0 at the top, texel row 0 gives -1, a full
        // height above the bottom-left corner.
        const float u = x / width_ - u0_, v = y / height_ - v0_;
        return {origin_.x + u * alongU_.x + v * alongV_.x,
                origin_.y + u * alongU_.y + v * alongV_.y};
    }
    Bounds bounds(float left, float top, float right, float bottom) const {
        const SDL_FPoint p[4] = {at(left, top), at(right, top), at(right, bottom),
                                 at(left, bottom)};
        Bounds b{p[0].x, p[0].y, p[0].x, p[0].y};
        for (const SDL_FPoint& q : p) {
            b.x0 = std::min(b.x0, q.x);
            b.y0 = std::min(b.y0, q.y);
            b.x1 = std::max(b.x1, q.x);
            b.y1 = std::max(b.y1, q.y);
        }
        return b;
    }

    SDL_FPoint origin_;
    SDL_FPoint alongU_{}, alongV_{};
    float width_, height_, u0_, v0_;
};

}  // namespace

// Draws a picture whole or, in a queueing scene, as parts: opaque ones without blending, which the
// queue can use to hide what lies under them, and the others blended. All parts share the quad's
// vertices and differ in clip and mode.
void SdlRenderer::drawSprite(Sprite& sprite, const Affine& world, float alpha) {
    if (!sprite.texture()) return;
    SDL_Texture* texture = textureOf(*sprite.texture());
    if (!texture) return;
    const int w = sprite.texture()->width(), h = sprite.texture()->height();
    Quad whole;
    setRect(whole.corners, 0, 0, static_cast<float>(w), static_cast<float>(h));
    const auto* gpu = static_cast<const GpuTexture*>(sprite.texture()->backendHandle());
    // What goes into a ripple's picture or a canvas is drawn whole.
    if (!queueing_ || scratchDepth_ > 0 || blendOverride_ || !gpu->coverage) {
        drawQuad(texture, whole, world, sprite, alpha, sprite.flipX(), SDL_BLENDMODE_BLEND);
        return;
    }
    SDL_Vertex v[4];
    if (!quadVertices(whole, world, sprite, alpha, sprite.flipX(), v)) return;
    if (recordingNow()) {
        record(frameCall(texture, SDL_BLENDMODE_BLEND, v, 4, kQuadIndices, 6), Lists::Plain);
    }
    // The picture is drawn whole each time, so that every pixel drawn is the very one it would
    // be drawn alone; a part only clips it.
    const float fw = static_cast<float>(w), fh = static_cast<float>(h);
    const TexelsToTarget texels(v, w, h);
    const PixelRect reach = texels.reached(0, 0, fw, fh);
    // An unblended part must fill its pixels outright, which needs full alpha and rows that run
    // along the target's.
    const bool fullOpacity = v[0].color.a == 255 && texels.upright();
    for (const PicturePart& part : partsToDraw(*gpu->coverage, w, h, fullOpacity)) {
        PixelRect clip;
        if (part.opaque) {
            // The pixels that sample opaque texels alone; on a side that is the picture's own
            // edge, all that the quad itself reaches.
            const float top = part.top > 0 ? part.top : -fh;
            // In a picture 64 high, an opaque part over rows 0 to 64 is mapped as -64 to 128, so
            // that within() trims nothing at the outer edges; meeting `reach` brings it back to
            // the quad.
            const float bottom = part.bottom < fh ? part.bottom : 2 * fh;
            // An opaque part counts as running the full width: its left and right are not read.
            clip = texels.within(-fw, top, 2 * fw, bottom).meet(reach);
        } else {
            clip = texels.reached(part.left, part.top, part.right, part.bottom);
        }
        queue_->add(texture, part.opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND, v, 4,
                    kQuadIndices, 6, clip.meet(frameClip()), true);
    }
}

void SdlRenderer::drawLabel(Label& label, const Affine& world, float alpha) {
    int w = 0, h = 0;
    SDL_Texture* texture = labelTexture(label, w, h);
    if (!texture) return;
    // The picture is centred on the measured box, should the two ever differ by a pixel.
    const Size box = label.contentSize();
    Quad quad;
    setRect(quad.corners, (box.width - static_cast<float>(w)) * 0.5f,
            (box.height - static_cast<float>(h)) * 0.5f, static_cast<float>(w),
            static_cast<float>(h));
    drawQuad(texture, quad, world, label, alpha, label.flipX(), SDL_BLENDMODE_BLEND);
}

void SdlRenderer::drawCanvas(RenderTexture& canvas, const Affine& world, float alpha) {
    SDL_Texture* texture = canvasTexture(canvas);
    if (!texture) return;
    Quad quad;
    setRect(quad.corners, 0, 0, static_cast<float>(canvas.pixelWidth()),
            static_cast<float>(canvas.pixelHeight()));
    drawQuad(texture, quad, world, canvas, alpha, canvas.flipX(), SDL_BLENDMODE_BLEND);
}

// Gathers all the particles of the system into one draw, which works because they share a texture
// and a blend mode. Without a texture they are plain coloured squares.
void SdlRenderer::drawParticles(ParticleSystem& system, const Affine& world, float alpha) {
    const auto& particles = system.particles();
    if (particles.empty()) return;
    SDL_Texture* texture = system.texture() ? textureOf(*system.texture()) : nullptr;
    const ParticleConfig& config = system.config();
    const Color tint = system.color();
    vertices_.clear();
    indices_.clear();
    constexpr float kDegreesToRadians = std::numbers::pi_v<float> / 180.0f;
    const SDL_FPoint uv[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    const Vec2 corners[4] = {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
    for (const Particle& p : particles) {
        if (p.size <= 0.0f) continue;
        // Positive rotation turns clockwise, as for nodes.
        const float r = -p.rotation * kDegreesToRadians;
        // The size is folded into the cosine and sine, so corners half a unit from the middle give
        // a square with sides of p.size.
        const float cs = std::cos(r) * p.size, sn = std::sin(r) * p.size;
        const SDL_Color color{static_cast<Uint8>(std::lround(p.color[0] * tint.r)),
                              static_cast<Uint8>(std::lround(p.color[1] * tint.g)),
                              static_cast<Uint8>(std::lround(p.color[2] * tint.b)),
                              alphaByte(p.color[3] * alpha)};
        const int base = static_cast<int>(vertices_.size());
        for (int i = 0; i < 4; ++i) {
            const Vec2 local{p.position.x + corners[i].x * cs - corners[i].y * sn,
                             p.position.y + corners[i].x * sn + corners[i].y * cs};
            const Vec2 w = world.apply(local);
            vertices_.push_back(SDL_Vertex{{w.x, targetHeight_ - w.y}, color, uv[i]});
        }
        // Indices count from the start of the whole array: the second particle, at base 4, adds 4,
        // 5, 6, 6, 7, 4.
        for (int i : kQuadIndices) indices_.push_back(base + i);
    }
    if (vertices_.empty()) return;
    if (!useBlend(texture, blendModeFromGlFactors(config.blendSource, config.blendDestination))) {
        return;
    }
    submit(texture, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
           static_cast<int>(indices_.size()));
}

// Draws the grid's subtree into a scratch picture, then draws that picture through a bent mesh.
// The picture is as large as the target, so the children keep their coordinates. If it cannot be
// made, the grid is not drawn.
void SdlRenderer::drawWaves(GridContainer& grid, const Affine& world, float alpha) {
    SDL_Texture* outer = SDL_GetRenderTarget(renderer_);
    const int w = static_cast<int>(targetWidth_), h = static_cast<int>(targetHeight_);
    Scratch* scratch = scratchTarget(scratchDepth_, w, h);
    if (!scratch) return;
    // What lies under the ripple is drawn before its picture is drawn into again.
    if (queueing_ && scratchDepth_ == 0) flushQueue();

    // The children are drawn flat into a picture of their own, made all transparent again
    // where the last ripple left anything...
    SDL_SetRenderTarget(renderer_, scratch->texture);
    if (!scratch->used.empty()) {
        const PixelBox& u = scratch->used;
        const SDL_FRect dirty{u.minX, u.minY, u.maxX - u.minX, u.maxY - u.minY};
        paint(SDL_Color{0, 0, 0, 0}, &dirty);
    }
    scratch->used = {};
    // Raising the depth sends the children's triangles straight into the picture, past the queue,
    // and gives a ripple inside this one the next picture.
    ++scratchDepth_;
    drawChildren(grid, world, alpha, true);
    drawContent(grid, world, alpha);
    drawChildren(grid, world, alpha, false);
    --scratchDepth_;
    SDL_SetRenderTarget(renderer_, outer);
    // A target drawn into anew draws everywhere: the frame's own keeps to the scene.
    if (scratchDepth_ == 0) clipToScene();
    // The scratch may have moved in the list while the children drew.
    scratch = &scratch_[scratchDepth_];
    if (scratch->used.empty()) return;
    // Edges rasterise a pixel beyond their vertices, and filtering reads one more.
    PixelBox& used = scratch->used;
    // A box from 10.3 to 20.2 becomes 8 to 23, kept within the target. `used` refers to the
    // scratch's own box, so the next ripple clears the widened area.
    used = {std::max(0.0f, std::floor(used.minX) - 2), std::max(0.0f, std::floor(used.minY) - 2),
            std::min(static_cast<float>(w), std::ceil(used.maxX) + 2),
            std::min(static_cast<float>(h), std::ceil(used.maxY) + 2)};

    // ...which then ripples through the grid. Drawing over transparent black leaves its
    // colours multiplied by their alpha, hence the premultiplied blend.
    WavesMesh& mesh = *mesh_;
    buildWavesMesh(grid.wavesState(), Size{static_cast<float>(w), static_cast<float>(h)}, mesh);
    vertices_.clear();
    for (std::size_t i = 0; i < mesh.positions.size(); ++i) {
        const Vec2 p = mesh.positions[i];
        vertices_.push_back(SDL_Vertex{{p.x, static_cast<float>(h) - p.y},
                                       SDL_Color{255, 255, 255, 255},
                                       {mesh.texCoords[i].x, mesh.texCoords[i].y}});
    }
    tilesOver(mesh, used, w, h);
    if (indices_.empty()) return;
    if (SDL_SetTextureBlendMode(scratch->texture, premultipliedBlendMode()) != 0) {
        SDL_SetTextureBlendMode(scratch->texture, SDL_BLENDMODE_BLEND);
    }
    // In a queueing scene the top level only queues the picture, which must then stay untouched
    // until the flush; the next ripple flushes before it reuses it.
    submit(scratch->texture, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
           static_cast<int>(indices_.size()));
}

// Picks the mesh tiles that the drawn part of the picture touches, leaving the vertices whole and
// choosing by index alone. A tile is judged by its column and row, not by where the ripple has
// moved it.
void SdlRenderer::tilesOver(const WavesMesh& mesh, const PixelBox& used, int width, int height) {
    indices_.clear();
    const auto tiles = static_cast<std::size_t>(mesh.columns * mesh.rows);
    const float tileWidth = static_cast<float>(width) / static_cast<float>(mesh.columns);
    const float tileHeight = static_cast<float>(height) / static_cast<float>(mesh.rows);
    for (std::size_t t = 0; t < tiles; ++t) {
        // Tiles are numbered along each row from the bottom: with 4 columns, tile 6 is column 2 of
        // row 1. In a picture 400 high with 4 rows, row 1 starts 200 pixels from the top.
        const int i = static_cast<int>(t) % mesh.columns;
        const int j = static_cast<int>(t) / mesh.columns;
        // Tile (i, j) counts rows from the bottom; the picture's pixels from the top.
        const float left = static_cast<float>(i) * tileWidth;
        const float top = static_cast<float>(height) - static_cast<float>(j + 1) * tileHeight;
        if (left > used.maxX || left + tileWidth < used.minX || top > used.maxY ||
            top + tileHeight < used.minY) {
            continue;
        }
        const int* tile = mesh.indices.data() + t * 6;
        indices_.insert(indices_.end(), tile, tile + 6);
    }
}

// --- canvases ----------------------------------------------------------------------------

namespace {

// Leaves out the node's own opacity, which visit() multiplies in; counting it here too would fade
// it twice.
float ancestorsAlpha(const Node& node) {
    float alpha = 1.0f;
    for (const Node* p = node.parent(); p; p = p->parent()) alpha *= p->opacity() / 255.0f;
    return alpha;
}

Affine parentWorld(const Node& node) {
    return node.parent() ? node.parent()->nodeToWorld() : Affine::identity();
}

}  // namespace

void SdlRenderer::canvasClear(RenderTexture& canvas, Color color) {
    SDL_Texture* target = canvasTexture(canvas);
    if (!target) return;
    SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
    SDL_SetRenderTarget(renderer_, target);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
    SDL_RenderClear(renderer_);
    SDL_SetRenderTarget(renderer_, previous);
}

// Draws one node and its children as they stand in their tree, with the maps and opacities of the
// parents, even if the node itself is hidden. The target and its size are put back together, so
// drawing can go on as before.
void SdlRenderer::canvasDraw(RenderTexture& canvas, Node& node) {
    SDL_Texture* target = canvasTexture(canvas);
    if (!target) return;
    const float outerWidth = targetWidth_, outerHeight = targetHeight_;
    SDL_Texture* previous = aimAt(target, canvas.pixelWidth(), canvas.pixelHeight());
    visit(node, parentWorld(node), ancestorsAlpha(node), true);
    SDL_SetRenderTarget(renderer_, previous);
    targetWidth_ = outerWidth;
    targetHeight_ = outerHeight;
}

void SdlRenderer::canvasErase(RenderTexture& canvas, Node& brush) {
    // Holds for the brush and all its children, and must be reset, or every later draw would
    // erase.
    blendOverride_ = static_cast<int>(eraseBlendMode());
    canvasDraw(canvas, brush);
    blendOverride_.reset();
}

Image SdlRenderer::canvasRead(const RenderTexture& canvas) {
    void* handle = canvas.backendHandle();
    // Reading makes no texture: a canvas without one on this renderer gives an empty image.
    if (!handle || !gpu_->owns(handle)) return {};
    return readTarget(static_cast<GpuTexture*>(handle)->texture, canvas.pixelWidth(),
                      canvas.pixelHeight());
}

}  // namespace eng
