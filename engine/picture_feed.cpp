#include "engine/picture_feed.h"

#include <algorithm>
#include <condition_variable>
#include <mutex>

#include "engine/asset_folder.h"
#include "engine/interfaces/media.h"
#include "engine/interfaces/renderer.h"
#include "engine/node.h"
#include "engine/particle_system.h"
#include "engine/sprite.h"
#include "engine/texture_cache.h"
#include "engine/worker_pool.h"

namespace eng {
namespace {

// What the frame after a scene's build may upload of the pictures wanted soon: the rest
// waits for the next frames, so no frame is held up by many.
constexpr std::size_t kUploadBytesPerFrame = std::size_t{4} << 20;
// Decodes of pictures wanted soon under way at once.
constexpr std::size_t kDecodesAhead = 2;

// The pictures drawing `node` uses: those of its visible sprites and of its particle systems
// with particles, as a renderer meets them (a picture drawn at no opacity is still made).
void gatherDrawn(const Node& node, std::vector<std::shared_ptr<Texture>>& out) {
    if (!node.visible()) return;
    switch (node.content()) {
        case Node::Content::Picture:
            if (const auto& texture = static_cast<const Sprite&>(node).texture()) {
                out.push_back(texture);
            }
            break;
        case Node::Content::Particles: {
            const auto& system = static_cast<const ParticleSystem&>(node);
            if (system.texture() && !system.particles().empty()) out.push_back(system.texture());
            break;
        }
        default:
            break;
    }
    for (const NodePtr& child : node.children()) gatherDrawn(*child, out);
}

}  // namespace

// Where the helpers leave what they decoded, and say so.
struct PictureFeed::Inbox {
    std::mutex mutex;
    std::condition_variable arrived;
    std::size_t arrivals = 0;
};

// One decode, shared by the main thread and the helper doing it: the path is set before it
// is posted, the image and `done` under the inbox's lock.
struct PictureFeed::Slot {
    std::string path;
    Image image;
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
            const std::lock_guard<std::mutex> hold(inbox->mutex);
            slot->image = std::move(image);
            slot->done = true;
            ++inbox->arrivals;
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
        if (d.forFrame || wanted(*d.texture)) d.texture->takePixels(std::move(d.slot->image));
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

void PictureFeed::prepare(Node& root, Renderer* renderer) {
    if (!active_) return;
    drawn_.clear();
    gatherDrawn(root, drawn_);
    // Each picture goes to the GPU as it arrives, while the helpers decode the others; the
    // main thread decodes too while nothing has arrived.
    for (;;) {
        bool waiting = false;
        for (const std::shared_ptr<Texture>& texture : drawn_) {
            upload(*texture, renderer);
            if (settled(*texture)) continue;
            waiting = true;
            auto decode = std::find_if(inFlight_.begin(), inFlight_.end(),
                                       [&](const Decode& d) { return d.texture == texture; });
            if (decode == inFlight_.end()) {
                start(texture, true);
            } else {
                decode->forFrame = true;
            }
        }
        if (!waiting) break;
        if (!workers_.helpOne()) waitForArrival();
        collect();
    }
    drawn_.clear();
}

void PictureFeed::afterFrame(Renderer* renderer) {
    if (!active_ || (wantedSettled_ && inFlight_.empty())) return;
    collect();
    std::size_t uploaded = 0;
    for (const std::shared_ptr<Texture>& texture : wanted_) {
        if (uploaded >= kUploadBytesPerFrame) break;
        if (upload(*texture, renderer)) uploaded += texture->byteSize();
    }
    startWanted();
    // Without helpers the main thread decodes one picture a frame.
    if (!workers_.hasHelpers() && workers_.helpOne()) collect();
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
