#include "engine/platform/sdl/sdl_renderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>

#include "engine/engine.h"
#include "engine/grid_container.h"
#include "engine/label.h"
#include "engine/node.h"
#include "engine/particle_system.h"
#include "engine/platform/sdl/sdl_blend.h"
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

SDL_Color vertexColor(const Node& node, float alpha) {
    const Color c = node.color();
    const auto a = static_cast<Uint8>(std::lround(std::clamp(alpha, 0.0f, 1.0f) * 255.0f));
    return SDL_Color{c.r, c.g, c.b, a};
}

}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer)
    : renderer_(renderer), gpu_(std::make_shared<GpuTextureSet>()) {
    SDL_assert(renderer_);
}

SdlRenderer::~SdlRenderer() {
    gpu_->destroyAll();
    for (auto& [label, picture] : labels_) SDL_DestroyTexture(picture.texture);
    for (SDL_Texture* t : scratch_) SDL_DestroyTexture(t);
    SDL_DestroyTexture(frame_);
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

bool SdlRenderer::ensureFrameTarget() {
    const int w = outputWidth(), h = outputHeight();
    if (w <= 0 || h <= 0) return false;
    if (frame_ && w == frameWidth_ && h == frameHeight_) return true;
    SDL_DestroyTexture(frame_);
    frame_ = makeTarget(renderer_, w, h);
    frameWidth_ = w;
    frameHeight_ = h;
    frameDrawn_ = false;
    if (frame_) SDL_SetTextureBlendMode(frame_, SDL_BLENDMODE_NONE);
    return frame_ != nullptr;
}

SDL_Texture* SdlRenderer::aimAt(SDL_Texture* target, int height) {
    SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
    SDL_SetRenderTarget(renderer_, target ? target : frame_);
    targetHeight_ = static_cast<float>(height);
    return previous;
}

void SdlRenderer::drawFrame(Node& root) {
    if (!ensureFrameTarget()) return;
    aimAt(frame_, frameHeight_);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    const Affine parent = root.parent() ? root.parent()->nodeToWorld() : Affine::identity();
    visit(root, parent.then(rootTransform()), 1.0f, false);
    frameDrawn_ = true;
    pruneLabels();
}

void SdlRenderer::present() {
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    if (frame_ && frameDrawn_) SDL_RenderCopy(renderer_, frame_, nullptr, nullptr);
    SDL_RenderPresent(renderer_);
}

Image SdlRenderer::readTarget(SDL_Texture* target, int width, int height) {
    Image image;
    if (!target || width <= 0 || height <= 0) return image;
    SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
    SDL_SetRenderTarget(renderer_, target);
    image.width = width;
    image.height = height;
    image.rgba.resize(static_cast<std::size_t>(width) * height * 4);
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, image.rgba.data(),
                             width * 4) != 0) {
        image = Image{};
    }
    SDL_SetRenderTarget(renderer_, previous);
    return image;
}

Image SdlRenderer::readFrame() {
    if (!frameDrawn_) return {};
    return readTarget(frame_, frameWidth_, frameHeight_);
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

SDL_Texture* SdlRenderer::textureOf(Texture& texture) {
    if (texture.empty()) return nullptr;
    if (void* handle = texture.backendHandle(); handle && gpu_->owns(handle)) {
        return static_cast<GpuTexture*>(handle)->texture;
    }
    SDL_Texture* uploaded = uploadImage(renderer_, texture.image());
    if (!uploaded) return nullptr;
    texture.setBackendHandle(gpu_->adopt(gpu_, uploaded, texture.width(), texture.height()),
                             &releaseGpuTexture);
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
        Engine& engine = Engine::current();
        Image text = engine.media().renderText(engine.assetPath(label.fontFile()), label.fontSize(),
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

SDL_Texture* SdlRenderer::scratchTarget(std::size_t depth, int width, int height) {
    if (scratch_.size() <= depth) scratch_.resize(depth + 1, nullptr);
    SDL_Texture*& target = scratch_[depth];
    int w = 0, h = 0;
    if (target) SDL_QueryTexture(target, nullptr, nullptr, &w, &h);
    if (!target || w != width || h != height) {
        SDL_DestroyTexture(target);
        target = makeTarget(renderer_, width, height);
    }
    return target;
}

// --- the scene graph ---------------------------------------------------------------------

void SdlRenderer::visit(Node& node, const Affine& parentWorld, float parentAlpha,
                        bool forceVisible) {
    if (!node.visible() && !forceVisible) return;
    const Affine world = node.nodeToParent().then(parentWorld);
    const float alpha = parentAlpha * static_cast<float>(node.opacity()) / 255.0f;
    if (auto* grid = dynamic_cast<GridContainer*>(&node); grid && grid->wavesState().active) {
        drawWaves(*grid, world, alpha);
        return;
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
    if (auto* sprite = dynamic_cast<Sprite*>(&node)) {
        drawSprite(*sprite, world, alpha);
    } else if (auto* label = dynamic_cast<Label*>(&node)) {
        drawLabel(*label, world, alpha);
    } else if (auto* particles = dynamic_cast<ParticleSystem*>(&node)) {
        drawParticles(*particles, world, alpha);
    } else if (auto* canvas = dynamic_cast<RenderTexture*>(&node)) {
        drawCanvas(*canvas, world, alpha);
    }
}

void SdlRenderer::drawQuad(SDL_Texture* texture, const Quad& quad, const Affine& world,
                           const Node& node, float alpha, bool flipX, int blendMode) {
    const SDL_Color color = vertexColor(node, alpha);
    const float u0 = flipX ? quad.u1 : quad.u0;
    const float u1 = flipX ? quad.u0 : quad.u1;
    const SDL_FPoint uv[4] = {{u0, quad.v1}, {u1, quad.v1}, {u1, quad.v0}, {u0, quad.v0}};
    SDL_Vertex v[4];
    for (int i = 0; i < 4; ++i) {
        const Vec2 p = world.apply(quad.corners[i]);
        v[i] = SDL_Vertex{{p.x, targetHeight_ - p.y}, color, uv[i]};
    }
    if (!useBlend(texture, blendMode)) return;
    SDL_RenderGeometry(renderer_, texture, v, 4, kQuadIndices, 6);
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
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    vertices.reserve(particles.size() * 4);
    indices.reserve(particles.size() * 6);
    constexpr float kDegreesToRadians = std::numbers::pi_v<float> / 180.0f;
    const SDL_FPoint uv[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    const Vec2 corners[4] = {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
    for (const Particle& p : particles) {
        if (p.size <= 0.0f) continue;
        // Positive rotation turns clockwise, as for nodes.
        const float r = -p.rotation * kDegreesToRadians;
        const float cs = std::cos(r) * p.size, sn = std::sin(r) * p.size;
        const SDL_Color color{
            static_cast<Uint8>(std::lround(p.color[0] * tint.r)),
            static_cast<Uint8>(std::lround(p.color[1] * tint.g)),
            static_cast<Uint8>(std::lround(p.color[2] * tint.b)),
            static_cast<Uint8>(std::lround(std::clamp(p.color[3] * alpha, 0.0f, 1.0f) * 255.0f))};
        const int base = static_cast<int>(vertices.size());
        for (int i = 0; i < 4; ++i) {
            const Vec2 local{p.position.x + corners[i].x * cs - corners[i].y * sn,
                             p.position.y + corners[i].x * sn + corners[i].y * cs};
            const Vec2 w = world.apply(local);
            vertices.push_back(SDL_Vertex{{w.x, targetHeight_ - w.y}, color, uv[i]});
        }
        for (int i : kQuadIndices) indices.push_back(base + i);
    }
    if (vertices.empty()) return;
    if (!useBlend(texture, blendModeFromGlFactors(config.blendSource, config.blendDestination))) {
        return;
    }
    SDL_RenderGeometry(renderer_, texture, vertices.data(), static_cast<int>(vertices.size()),
                       indices.data(), static_cast<int>(indices.size()));
}

void SdlRenderer::drawWaves(GridContainer& grid, const Affine& world, float alpha) {
    SDL_Texture* outer = SDL_GetRenderTarget(renderer_);
    int w = 0, h = 0;
    if (outer) {
        SDL_QueryTexture(outer, nullptr, nullptr, &w, &h);
    } else {
        SDL_GetRendererOutputSize(renderer_, &w, &h);
    }
    SDL_Texture* picture = scratchTarget(scratchDepth_, w, h);
    if (!picture) return;

    // The children are drawn flat into a picture of their own...
    const float outerHeight = targetHeight_;
    ++scratchDepth_;
    SDL_SetRenderTarget(renderer_, picture);
    targetHeight_ = static_cast<float>(h);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
    SDL_RenderClear(renderer_);
    drawChildren(grid, world, alpha, true);
    drawContent(grid, world, alpha);
    drawChildren(grid, world, alpha, false);
    --scratchDepth_;

    // ...which then ripples through the grid. Drawing over transparent black leaves its
    // colours multiplied by their alpha, hence the premultiplied blend.
    SDL_SetRenderTarget(renderer_, outer);
    targetHeight_ = outerHeight;
    const WavesMesh mesh =
        buildWavesMesh(grid.wavesState(), Size{static_cast<float>(w), static_cast<float>(h)});
    std::vector<SDL_Vertex> vertices;
    vertices.reserve(mesh.positions.size());
    for (std::size_t i = 0; i < mesh.positions.size(); ++i) {
        const Vec2 p = mesh.positions[i];
        vertices.push_back(SDL_Vertex{{p.x, static_cast<float>(h) - p.y},
                                      SDL_Color{255, 255, 255, 255},
                                      {mesh.texCoords[i].x, mesh.texCoords[i].y}});
    }
    if (SDL_SetTextureBlendMode(picture, premultipliedBlendMode()) != 0) {
        SDL_SetTextureBlendMode(picture, SDL_BLENDMODE_BLEND);
    }
    SDL_RenderGeometry(renderer_, picture, vertices.data(), static_cast<int>(vertices.size()),
                       mesh.indices.data(), static_cast<int>(mesh.indices.size()));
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
