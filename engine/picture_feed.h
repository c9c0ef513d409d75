#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "engine/geometry.h"
#include "engine/texture.h"

namespace eng {

class AssetFolder;
class Media;
class Node;
class Renderer;
class TextureCache;
class WorkerPool;

// The pictures' way from file to GPU. A picture is measured when the game asks for it (see
// TextureCache) and decoded only when it is about to be drawn or is wanted soon: each goes
// decode, upload, free in turn, so no picture is ever held twice for long and a frame never
// waits for pictures it does not draw.
//
// Before a frame, the pictures it draws that have neither pixels nor a GPU copy are decoded
// together, on the helpers and the main thread, and each is uploaded as soon as it arrives.
// The pictures wanted soon (the running scene's next ones) are decoded on the helpers, or
// one a frame on the main thread where there are none, and uploaded a few a frame.
//
// Nothing here is traced and nothing changes what the game does or draws: only when pixels
// arrive, which no game logic sees. Everything but the decoding belongs to the main thread.
class PictureFeed {
  public:
    // An inactive feed decodes nothing: no view will draw (headless without pictures to take)
    // and pictures are only measured.
    PictureFeed(Media& media, const AssetFolder& assets, TextureCache& textures,
                WorkerPool& workers, bool active);
    ~PictureFeed();
    PictureFeed(const PictureFeed&) = delete;
    PictureFeed& operator=(const PictureFeed&) = delete;

    // The pictures the game will show soon, first wanted first; replaces the last list. Their
    // decoding starts after the next frame, or at once with `now` where there are helpers (a
    // first scene's, while the window opens). Files with nothing to decode are left out.
    void want(const std::vector<std::string>& files, bool now = false);
    // Before `root` is drawn through `toView` into a view of `view` pixels: every picture it
    // shows is decoded now, if it has neither pixels nor a GPU copy, and uploaded through
    // `renderer` when there is one. What an opaque picture covering the whole view hides, and
    // what is drawn at no opacity, is not shown: such a picture, not there yet, is held back
    // for the frame.
    void prepare(Node& root, Renderer* renderer, const Affine& toView, Size view);
    // After a frame: wanted pictures that have arrived are uploaded (a few megabytes a frame),
    // and more of them are decoded, unless a switch of scene is `switching` in: the outgoing
    // scene holds its pictures until the next frame begins.
    void afterFrame(Renderer* renderer, bool switching = false);

    // Decoded pixels not yet handed to their picture.
    std::size_t bytesInFlight() const;
    // Pictures decoded because a frame was about to draw them (`unforeseen` of them not wanted
    // soon: none if the scenes' inventories are right), and ahead of any frame.
    struct Counts {
        std::size_t forFrames = 0;
        std::size_t unforeseen = 0;
        std::size_t ahead = 0;
    };
    const Counts& counts() const { return counts_; }

  private:
    struct Inbox;
    struct Slot;
    struct Decode {
        std::shared_ptr<Texture> texture;
        std::shared_ptr<Slot> slot;
        bool forFrame = false;
    };

    // Nothing to decode: it has pixels, a GPU copy, or nothing to draw.
    bool settled(const Texture& texture) const;
    void gather(const Node& node, const Affine& parentWorld, float parentAlpha, bool rippling);
    // Whether a picture `node` shows has nothing to draw yet, or pixels a renderer that is
    // `uploading` has not taken.
    bool anythingToBring(const Node& node, float parentAlpha, bool uploading) const;
    bool inFlight(const Texture& texture) const;
    bool wanted(const Texture& texture) const;
    void start(const std::shared_ptr<Texture>& texture, bool forFrame);
    // Hands every decode that has arrived to its picture; returns how many arrived.
    std::size_t collect();
    void startWanted();
    // Through `renderer`, when it has pixels and no GPU copy; whether it was uploaded.
    bool upload(Texture& texture, Renderer* renderer);
    void waitForArrival();

    Media& media_;
    const AssetFolder& assets_;
    TextureCache& textures_;
    WorkerPool& workers_;
    bool active_;
    std::shared_ptr<Inbox> inbox_;
    std::vector<Decode> inFlight_;
    std::vector<std::shared_ptr<Texture>> wanted_;
    bool wantedSettled_ = true;
    bool uploadsRefused_ = false;   // a renderer that keeps no copies: pixels stay
    bool decodedForFrame_ = false;  // the last frame prepared waited for pictures it draws
    // What the frame being prepared draws, in order; whether it covers the view, and whether
    // it is seen at all.
    struct Drawn {
        std::shared_ptr<Texture> texture;
        bool covers = false;
        bool seen = true;
    };
    std::vector<Drawn> drawn_;  // room reused from frame to frame
    Size view_;
    std::vector<std::shared_ptr<Texture>> heldBack_;
    Counts counts_;
};

}  // namespace eng
