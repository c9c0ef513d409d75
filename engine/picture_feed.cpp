#include "engine/picture_feed.h"

#include <algorithm>
#include <cmath>
#include <condition_variable>
#include <mutex>

#include "engine/asset_folder.h"
#include "engine/grid_container.h"
#include "engine/interfaces/media.h"
#include "engine/interfaces/renderer.h"
#include "engine/node.h"
#include "engine/particle_system.h"
#include "engine/pixel_coverage.h"
#include "engine/sprite.h"
#include "engine/texture_cache.h"
#include "engine/worker_pool.h"

namespace eng {
namespace {

// What one frame uploads of the pictures wanted soon: the rest waits for the next frames, so
// that no frame is held up by many.
constexpr std::size_t kUploadBytesPerFrame = std::size_t{4} << 20;
// Decodes of pictures wanted soon under way at once.
constexpr std::size_t kDecodesAhead = 2;

// Whether `sprite`, drawn through `world` at `alpha`, hides every pixel of a `view`-sized
// target: an opaque picture, at full opacity, unturned, over all of it (to the pixel
// centres at its edges).
bool coversView(const Sprite& sprite, const Affine& world, float alpha, Size view) {
    const Texture& picture = *sprite.texture();
    if (!picture.opaque() || alpha < 1.0f || world.b != 0.0f || world.c != 0.0f) return false;
    const Vec2 low = world.apply({0, 0});
    const Vec2 high =
        world.apply({static_cast<float>(picture.width()), static_cast<float>(picture.height())});
    // Strictly past the centres of the edge pixels, whichever way a rasteriser breaks ties.
    constexpr float kHalfPixel = 0.5f;
    return std::min(low.x, high.x) < kHalfPixel && std::min(low.y, high.y) < kHalfPixel &&
           std::max(low.x, high.x) > view.width - kHalfPixel &&
           std::max(low.y, high.y) > view.height - kHalfPixel;
}

// Whether drawing at `alpha` changes any pixel: a renderer's colour byte of it is not zero.
bool seenAt(float alpha) {
    return std::lround(std::clamp(alpha, 0.0f, 1.0f) * 255.0f) > 0;
}

}  // namespace

// The pictures of the visible sprites and of the particle systems with particles, in the
// order a renderer draws them (children below zero, the node, the other children); whether
// each is seen (a picture drawn at no opacity leaves every pixel as it was, as an invisible
// drop target does) and covers the view. A sprite inside a rippling container covers
// nothing: it is drawn into a picture of its own.
void PictureFeed::gather(const Node& node, const Affine& parentWorld, float parentAlpha,
                         bool rippling) {
    if (!node.visible()) return;
    const Affine world = node.nodeToParent().then(parentWorld);
    const float alpha = parentAlpha * static_cast<float>(node.opacity()) / 255.0f;
    if (node.content() == Node::Content::Ripples &&
        static_cast<const GridContainer&>(node).wavesState().active) {
        rippling = true;
    }
    const std::vector<Node*>& children = node.childrenInDrawOrder();
    std::size_t i = 0;
    for (; i < children.size() && children[i]->z() < 0; ++i)
        gather(*children[i], world, alpha, rippling);
    if (node.content() == Node::Content::Picture) {
        const auto& sprite = static_cast<const Sprite&>(node);
        if (sprite.texture()) {
            drawn_.push_back({sprite.texture(),
                              !rippling && coversView(sprite, world, alpha, view_), seenAt(alpha)});
        }
    } else if (node.content() == Node::Content::Particles) {
        const auto& system = static_cast<const ParticleSystem&>(node);
        if (system.texture() && !system.particles().empty()) {
            drawn_.push_back({system.texture(), false, true});
        }
    }
    for (; i < children.size(); ++i) gather(*children[i], world, alpha, rippling);
}

// Where the helpers leave what they decoded, and say so.
struct PictureFeed::Inbox {
    std::mutex mutex;
    std::condition_variable arrived;
};

// One decode, shared by the main thread and the helper doing it: the path is set before it
// is posted, the image and `done` under the inbox's lock.
struct PictureFeed::Slot {
    std::string path;
    Image image;
    PixelCoverage coverage;
    bool done = false;
};

PictureFeed::PictureFeed(Media& media, const AssetFolder& assets, TextureCache& textures,
                         WorkerPool& workers, bool active)
    : media_(media),
      assets_(assets),
      textures_(textures),
      workers_(workers),
      active_(active),
      inbox_(std::make_shared<Inbox>()) {}

// Decodes still running finish into slots of their own and are dropped with them.
PictureFeed::~PictureFeed() = default;

bool PictureFeed::settled(const Texture& texture) const {
    return texture.empty() || texture.backendHandle() || texture.hasPixels();
}

bool PictureFeed::inFlight(const Texture& texture) const {
    return std::any_of(inFlight_.begin(), inFlight_.end(),
                       [&](const Decode& d) { return d.texture.get() == &texture; });
}

bool PictureFeed::wanted(const Texture& texture) const {
    return std::any_of(wanted_.begin(), wanted_.end(),
                       [&](const auto& t) { return t.get() == &texture; });
}

void PictureFeed::start(const std::shared_ptr<Texture>& texture, bool forFrame) {
    auto slot = std::make_shared<Slot>();
    slot->path = assets_.path(texture->name());
    inFlight_.push_back({texture, slot, forFrame});
    ++(forFrame ? counts_.forFrames : counts_.ahead);
    if (forFrame && !wanted(*texture)) ++counts_.unforeseen;
    workers_.post(
        [slot, inbox = inbox_, &media = media_] {
            Image image;
            try {
                image = media.decodeImage(slot->path);
            } catch (...) {
                // A picture too big to hold is as good as one that does not decode.
            }
            // Measured here, so that the main thread only uploads.
            const PixelCoverage coverage = measureCoverage(image);
            const std::lock_guard<std::mutex> hold(inbox->mutex);
            slot->image = std::move(image);
            slot->coverage = coverage;
            slot->done = true;
            inbox->arrived.notify_all();
        },
        forFrame);
}

std::size_t PictureFeed::collect() {
    std::vector<Decode> arrived;
    {
        const std::lock_guard<std::mutex> hold(inbox_->mutex);
        auto firstArrived = std::stable_partition(inFlight_.begin(), inFlight_.end(),
                                                  [](const Decode& d) { return !d.slot->done; });
        if (firstArrived == inFlight_.end()) return 0;
        arrived.assign(std::make_move_iterator(firstArrived),
                       std::make_move_iterator(inFlight_.end()));
        inFlight_.erase(firstArrived, inFlight_.end());
    }
    // A picture let go of while it was decoded (its scene went on) is not taken.
    for (Decode& d : arrived) {
        if (!d.forFrame && !wanted(*d.texture)) continue;
        d.texture->takePixels(std::move(d.slot->image));
        if (d.texture->hasPixels()) d.texture->setCoverage(d.slot->coverage);
    }
    return arrived.size();
}

void PictureFeed::waitForArrival() {
    std::unique_lock<std::mutex> hold(inbox_->mutex);
    inbox_->arrived.wait(hold, [&] {
        return std::any_of(inFlight_.begin(), inFlight_.end(),
                           [](const Decode& d) { return d.slot->done; });
    });
}

void PictureFeed::want(const std::vector<std::string>& files, bool now) {
    if (!active_) return;
    wanted_.clear();
    for (const std::string& file : files) {
        if (std::shared_ptr<Texture> texture = textures_.lookAhead(file)) {
            wanted_.push_back(std::move(texture));
        }
    }
    wantedSettled_ = false;
    if (now && workers_.hasHelpers()) startWanted();
}

void PictureFeed::startWanted() {
    // No more decodes under way than a helper or two: the next frame's pictures never queue
    // behind many of them.
    std::size_t running = static_cast<std::size_t>(std::count_if(
        inFlight_.begin(), inFlight_.end(), [](const Decode& d) { return !d.forFrame; }));
    for (const std::shared_ptr<Texture>& texture : wanted_) {
        if (running >= kDecodesAhead) return;
        if (settled(*texture) || inFlight(*texture)) continue;
        start(texture, false);
        ++running;
    }
}

bool PictureFeed::upload(Texture& texture, Renderer* renderer) {
    if (!renderer || !texture.hasPixels() || texture.backendHandle()) return false;
    if (renderer->uploadPicture(texture)) return true;
    uploadsRefused_ = true;
    return false;
}

bool PictureFeed::anythingToBring(const Node& node, float parentAlpha, bool uploading) const {
    if (!node.visible()) return false;
    const float alpha = parentAlpha * static_cast<float>(node.opacity()) / 255.0f;
    const Texture* texture = nullptr;
    if (node.content() == Node::Content::Picture) {
        texture = static_cast<const Sprite&>(node).texture().get();
    } else if (node.content() == Node::Content::Particles) {
        texture = static_cast<const ParticleSystem&>(node).texture().get();
    }
    if (texture && seenAt(alpha) &&
        (!settled(*texture) || (uploading && texture->hasPixels() && !texture->backendHandle())))
        return true;
    return std::any_of(node.children().begin(), node.children().end(), [&](const NodePtr& child) {
        return anythingToBring(*child, alpha, uploading);
    });
}

void PictureFeed::prepare(Node& root, Renderer* renderer, const Affine& toView, Size view) {
    if (!active_) return;
    decodedForFrame_ = false;
    // A steady frame shows only what has arrived: nothing to place or bring, and what is held
    // back stays so unless it has arrived meanwhile (read back, say).
    if (!anythingToBring(root, 1.0f, renderer && !uploadsRefused_)) {
        std::erase_if(heldBack_, [&](const std::shared_ptr<Texture>& texture) {
            if (!settled(*texture)) return false;
            texture->setHeldBack(false);
            return true;
        });
        return;
    }
    for (const std::shared_ptr<Texture>& texture : heldBack_) texture->setHeldBack(false);
    heldBack_.clear();
    drawn_.clear();
    view_ = view;
    gather(root, toView, 1.0f, false);
    // What an opaque picture over the whole view hides is not brought for this frame.
    std::size_t first = 0;
    for (std::size_t i = drawn_.size(); i-- > 0;) {
        if (drawn_[i].covers) {
            first = i;
            break;
        }
    }
    const auto uncovered = drawn_.begin() + static_cast<std::ptrdiff_t>(first);
    auto shows = [&](const Texture& texture) {
        return std::any_of(uncovered, drawn_.end(),
                           [&](const Drawn& d) { return d.seen && d.texture.get() == &texture; });
    };
    for (const Drawn& d : drawn_) {
        Texture& texture = *d.texture;
        if (settled(texture) || texture.heldBack() || shows(texture)) continue;
        texture.setHeldBack(true);
        heldBack_.push_back(d.texture);
    }
    // Each picture goes to the GPU as it arrives, while the helpers decode the others; the
    // main thread decodes too while nothing has arrived.
    for (;;) {
        bool waiting = false;
        for (auto d = uncovered; d != drawn_.end(); ++d) {
            if (!d->seen) continue;
            const std::shared_ptr<Texture>& texture = d->texture;
            upload(*texture, renderer);
            if (settled(*texture)) continue;
            waiting = true;
            auto decode = std::find_if(inFlight_.begin(), inFlight_.end(),
                                       [&](const Decode& f) { return f.texture == texture; });
            if (decode == inFlight_.end()) {
                start(texture, true);
            } else {
                decode->forFrame = true;
            }
        }
        if (!waiting) break;
        decodedForFrame_ = true;
        if (!workers_.helpOne()) waitForArrival();
        collect();
    }
    drawn_.clear();
}

void PictureFeed::afterFrame(Renderer* renderer, bool switching) {
    if (!active_ || (wantedSettled_ && inFlight_.empty())) return;
    collect();
    std::size_t uploaded = 0;
    for (const std::shared_ptr<Texture>& texture : wanted_) {
        if (uploaded >= kUploadBytesPerFrame) break;
        if (upload(*texture, renderer)) uploaded += texture->byteSize();
    }
    if (switching) return;
    startWanted();
    // Without helpers the main thread decodes one picture a frame, and none on a frame that
    // waited for its own (a switch's first): that frame is long enough already.
    if (!workers_.hasHelpers() && !decodedForFrame_ && workers_.helpOne()) collect();
    // Pixels count as arrived once the renderer has them, or where none will take them.
    const bool pixelsStay = !renderer || uploadsRefused_;
    wantedSettled_ =
        inFlight_.empty() && std::all_of(wanted_.begin(), wanted_.end(), [&](const auto& t) {
            return t->empty() || t->backendHandle() || (t->hasPixels() && pixelsStay);
        });
}

std::size_t PictureFeed::bytesInFlight() const {
    std::size_t bytes = 0;
    for (const Decode& d : inFlight_) bytes += d.texture->byteSize();
    return bytes;
}

}  // namespace eng
