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
#include "engine/platform/sdl/sdl_blend.h"
#include "engine/platform/sdl/sdl_draw_list.h"
#include "engine/platform/sdl/sdl_gpu_texture.h"
#include "engine/platform/sdl/waves_mesh.h"
#include "engine/render_texture.h"
#include "engine/sprite.h"

namespace eng {

namespace {

constexpr int kQuadIndices[6] = {0, 1, 2, 2, 3, 0};

SDL_Texture* uploadImage(SDL_Renderer* renderer, const Image& image) {
    SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32,
                                             SDL_TEXTUREACCESS_STATIC, image.width, image.height);
    if (!texture) return nullptr;
    SDL_UpdateTexture(texture, nullptr, image.rgba.data(), image.width * 4);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    return texture;
}

SDL_Texture* makeTarget(SDL_Renderer* renderer, int width, int height) {
    SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32,
                                             SDL_TEXTUREACCESS_TARGET, width, height);
    if (texture) SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    return texture;
}

Uint8 alphaByte(float alpha) {
    return static_cast<Uint8>(std::lround(std::clamp(alpha, 0.0f, 1.0f) * 255.0f));
}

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
      mesh_(std::make_unique<WavesMesh>()) {
    SDL_assert(renderer_);
}

SdlRenderer::~SdlRenderer() {
    gpu_->destroyAll();
    for (auto& [label, picture] : labels_) SDL_DestroyTexture(picture.texture);
    for (const Scratch& picture : scratch_) SDL_DestroyTexture(picture.texture);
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

SDL_Texture* SdlRenderer::aimAt(SDL_Texture* target, int height) {
    SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
    SDL_SetRenderTarget(renderer_, target);
    targetHeight_ = static_cast<float>(height);
    return previous;
}

void SdlRenderer::drawFrame(Node& root) {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    if (w <= 0 || h <= 0) return;
    aimAt(nullptr, h);
    if (recording_) recording_->clear();
    drawingFrame_ = true;
    drawScene(root, h);
    drawingFrame_ = false;
    lastRoot_ = root.weak_from_this();
    pruneLabels();
}

void SdlRenderer::drawScene(Node& root, int height) {
    paint(SDL_Color{0, 0, 0, 255});
    targetHeight_ = static_cast<float>(height);
    const Affine parent = root.parent() ? root.parent()->nodeToWorld() : Affine::identity();
    visit(root, parent.then(rootTransform()), 1.0f, false);
}

void SdlRenderer::present() {
    SDL_RenderPresent(renderer_);
}

Image SdlRenderer::readTarget(SDL_Texture* target, int width, int height) {
    Image image;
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

Image SdlRenderer::readFrame() {
    const std::shared_ptr<Node> root = lastRoot_.lock();
    if (!root) return {};
    const int w = outputWidth(), h = outputHeight();
    SDL_Texture* picture = makeTarget(renderer_, w, h);
    if (!picture) return {};
    SDL_Texture* previous = aimAt(picture, h);
    drawScene(*root, h);
    Image image = readTarget(picture, w, h);
    aimAt(previous, h);
    SDL_DestroyTexture(picture);
    return image;
}

bool SdlRenderer::saveScreenshot(const std::string& path) {
    Image frame = readFrame();
    if (frame.empty()) return false;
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
    texture.setBackendHandle(gpu_->adopt(gpu_, uploaded, texture.width(), texture.height()),
                             &releaseGpuTexture);
    // Nothing reads a picture back from the GPU, and one from a file can be decoded again.
    if (texture.fromAssetFile()) texture.releasePixels();
    return uploaded;
}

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
    const bool sameNode = !picture.node.expired() && picture.node.lock().get() == &label;
    if (!sameNode || picture.revision != label.revision()) {
        SDL_DestroyTexture(picture.texture);
        picture = LabelPicture{};
        picture.node = label.weak_from_this();
        picture.revision = label.revision();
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

void SdlRenderer::drawQuad(SDL_Texture* texture, const Quad& quad, const Affine& world,
                           const Node& node, float alpha, bool flipX, int blendMode) {
    const SDL_Color color = vertexColor(node, alpha);
    // Drawn at no opacity, a picture leaves every pixel as it was, in normal blending and
    // erasing alike: it costs filling and changes nothing.
    if (color.a == 0) return;
    const float u0 = flipX ? quad.u1 : quad.u0;
    const float u1 = flipX ? quad.u0 : quad.u1;
    const SDL_FPoint uv[4] = {{u0, quad.v1}, {u1, quad.v1}, {u1, quad.v0}, {u0, quad.v0}};
    SDL_Vertex v[4];
    for (int i = 0; i < 4; ++i) {
        const Vec2 p = world.apply(quad.corners[i]);
        v[i] = SDL_Vertex{{p.x, targetHeight_ - p.y}, color, uv[i]};
    }
    if (!useBlend(texture, blendMode)) return;
    submit(texture, v, 4, kQuadIndices, 6);
}

void SdlRenderer::submit(SDL_Texture* texture, const SDL_Vertex* vertices, int vertexCount,
                         const int* indices, int indexCount) {
    SDL_RenderGeometry(renderer_, texture, vertices, vertexCount, indices, indexCount);
    if (scratchDepth_ > 0) {
        PixelBox& used = scratch_[scratchDepth_ - 1].used;
        for (int i = 0; i < vertexCount; ++i)
            used.add(vertices[i].position.x, vertices[i].position.y);
    }
    if (!recording_ || !drawingFrame_ || scratchDepth_ > 0) return;
    SdlDrawCall call;
    call.texture = texture;
    if (texture) {
        SDL_GetTextureBlendMode(texture, &call.blend);
    } else {
        SDL_GetRenderDrawBlendMode(renderer_, &call.blend);
    }
    call.vertices.assign(vertices, vertices + vertexCount);
    call.indices.assign(indices, indices + indexCount);
    recording_->push_back(std::move(call));
}

void SdlRenderer::paint(const SDL_Color& colour, const SDL_FRect* rect) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, colour.r, colour.g, colour.b, colour.a);
    if (rect) {
        SDL_RenderFillRectF(renderer_, rect);
    } else {
        SDL_RenderClear(renderer_);
    }
    if (!recordingNow()) return;
    SdlDrawCall call;
    call.kind = rect ? SdlDrawCall::Kind::Fill : SdlDrawCall::Kind::Clear;
    call.target = SDL_GetRenderTarget(renderer_);
    call.blend = SDL_BLENDMODE_NONE;
    call.colour = colour;
    if (rect) call.rect = *rect;
    recording_->push_back(std::move(call));
}

bool SdlRenderer::useBlend(SDL_Texture* texture, int blendMode) {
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

void SdlRenderer::drawSprite(Sprite& sprite, const Affine& world, float alpha) {
    if (!sprite.texture()) return;
    SDL_Texture* texture = textureOf(*sprite.texture());
    if (!texture) return;
    Quad quad;
    setRect(quad.corners, 0, 0, static_cast<float>(sprite.texture()->width()),
            static_cast<float>(sprite.texture()->height()));
    drawQuad(texture, quad, world, sprite, alpha, sprite.flipX(), SDL_BLENDMODE_BLEND);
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
        for (int i : kQuadIndices) indices_.push_back(base + i);
    }
    if (vertices_.empty()) return;
    if (!useBlend(texture, blendModeFromGlFactors(config.blendSource, config.blendDestination))) {
        return;
    }
    submit(texture, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
           static_cast<int>(indices_.size()));
}

void SdlRenderer::drawWaves(GridContainer& grid, const Affine& world, float alpha) {
    SDL_Texture* outer = SDL_GetRenderTarget(renderer_);
    int w = 0, h = 0;
    if (outer) {
        SDL_QueryTexture(outer, nullptr, nullptr, &w, &h);
    } else {
        SDL_GetRendererOutputSize(renderer_, &w, &h);
    }
    Scratch* scratch = scratchTarget(scratchDepth_, w, h);
    if (!scratch) return;

    // The children are drawn flat into a picture of their own, made all transparent again
    // where the last ripple left anything...
    const float outerHeight = targetHeight_;
    SDL_SetRenderTarget(renderer_, scratch->texture);
    targetHeight_ = static_cast<float>(h);
    if (!scratch->used.empty()) {
        const PixelBox& u = scratch->used;
        const SDL_FRect dirty{u.minX, u.minY, u.maxX - u.minX, u.maxY - u.minY};
        paint(SDL_Color{0, 0, 0, 0}, &dirty);
    }
    scratch->used = {};
    ++scratchDepth_;
    drawChildren(grid, world, alpha, true);
    drawContent(grid, world, alpha);
    drawChildren(grid, world, alpha, false);
    --scratchDepth_;
    SDL_SetRenderTarget(renderer_, outer);
    targetHeight_ = outerHeight;
    // The scratch may have moved in the list while the children drew.
    scratch = &scratch_[scratchDepth_];
    if (scratch->used.empty()) return;
    // Edges rasterise a pixel beyond their vertices, and filtering reads one more.
    PixelBox& used = scratch->used;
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
    submit(scratch->texture, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
           static_cast<int>(indices_.size()));
}

void SdlRenderer::tilesOver(const WavesMesh& mesh, const PixelBox& used, int width, int height) {
    indices_.clear();
    const auto tiles = static_cast<std::size_t>(mesh.columns * mesh.rows);
    const float tileWidth = static_cast<float>(width) / static_cast<float>(mesh.columns);
    const float tileHeight = static_cast<float>(height) / static_cast<float>(mesh.rows);
    for (std::size_t t = 0; t < tiles; ++t) {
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

void SdlRenderer::canvasDraw(RenderTexture& canvas, Node& node) {
    SDL_Texture* target = canvasTexture(canvas);
    if (!target) return;
    const float outerHeight = targetHeight_;
    SDL_Texture* previous = aimAt(target, canvas.pixelHeight());
    visit(node, parentWorld(node), ancestorsAlpha(node), true);
    SDL_SetRenderTarget(renderer_, previous);
    targetHeight_ = outerHeight;
}

void SdlRenderer::canvasErase(RenderTexture& canvas, Node& brush) {
    blendOverride_ = static_cast<int>(eraseBlendMode());
    canvasDraw(canvas, brush);
    blendOverride_.reset();
}

Image SdlRenderer::canvasRead(const RenderTexture& canvas) {
    void* handle = canvas.backendHandle();
    if (!handle || !gpu_->owns(handle)) return {};
    return readTarget(static_cast<GpuTexture*>(handle)->texture, canvas.pixelWidth(),
                      canvas.pixelHeight());
}

}  // namespace eng
