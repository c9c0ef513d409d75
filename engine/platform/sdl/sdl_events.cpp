/*
 * Translates SDL's event queue into the game's platform events and paces the main loop.
 * SdlEventPump::poll() empties the queue in order; the button and fingers held down are remembered
 * between polls, so that later motion and lifting can be matched to them, and going to the
 * background cancels and forgets them. Key requests gather separately in `requests_` and last
 * until the next poll. FramePacer is independent of the pump: it asks a FrameSchedule how many
 * frames are due and sleeps or spins until there is at least one.
 */
#include "engine/platform/sdl/sdl_events.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace eng {

void SdlEventPump::touch(std::vector<PlatformEvent>& out, TouchPhase phase, int id, Vec2 location) {
    PlatformEvent e;
    e.kind = PlatformEvent::Kind::Touch;
    e.phase = phase;
    e.touch = Touch{id, location};
    out.push_back(e);
}

// Several SDL events can report the same change, so `background_` lets only the first one through.
// The cancelled touches go out ahead of the Background event.
void SdlEventPump::goBackground(std::vector<PlatformEvent>& out) {
    if (background_) return;
    background_ = true;
    // The game will not see these touches end, so they end here.
    if (mouseButton_) {
        touch(out, TouchPhase::Cancelled, 0, mouseLocation_);
        mouseButton_.reset();
    }
    for (const auto& [finger, held] : fingers_) {
        touch(out, TouchPhase::Cancelled, held.id, held.location);
    }
    fingers_.clear();
    PlatformEvent e;
    e.kind = PlatformEvent::Kind::Background;
    out.push_back(e);
}

void SdlEventPump::goForeground(std::vector<PlatformEvent>& out) {
    if (!background_) return;
    background_ = false;
    PlatformEvent e;
    e.kind = PlatformEvent::Kind::Foreground;
    out.push_back(e);
}

namespace {

// The drawable size of the window an event names: its renderer's output, which differs from
// the window's own size on high-density screens. The event's size when there is none.
Size drawableSize(const SDL_WindowEvent& event) {
    SDL_Window* window = SDL_GetWindowFromID(event.windowID);
    SDL_Renderer* renderer = window ? SDL_GetRenderer(window) : nullptr;
    int w = 0, h = 0;
    if (!renderer || SDL_GetRendererOutputSize(renderer, &w, &h) != 0 || w <= 0 || h <= 0) {
        w = event.data1;
        h = event.data2;
    }
    return {static_cast<float>(w), static_cast<float>(h)};
}

}  // namespace

// Gives a known finger the id it has, and a new one the lowest id no other finger holds: with 0
// and 2 held, the next gets 1. The new entry is stored at once with an empty location, which
// poll() fills in.
int SdlEventPump::fingerSlot(std::int64_t finger) {
    if (auto it = fingers_.find(finger); it != fingers_.end()) return it->second.id;
    auto taken = [this](int id) {
        return std::any_of(fingers_.begin(), fingers_.end(),
                           [id](const auto& f) { return f.second.id == id; });
    };
    int id = 0;
    while (taken(id)) ++id;
    fingers_[finger] = Held{id, {}};
    return id;
}

std::vector<PlatformEvent> SdlEventPump::poll(Size windowPixels) {
    std::vector<PlatformEvent> out;
    requests_.clear();
    // SDL's y grows downwards and the game's upwards: in a window 768 high, y 100 becomes 668. The
    // size is captured by reference, so a resize handled during this poll counts for the events
    // after it.
    auto mouseAt = [&windowPixels](int x, int y) {
        return Vec2{static_cast<float>(x), windowPixels.height - static_cast<float>(y)};
    };
    SDL_Event ev;
    while (SDL_PollEvent(&ev)) {
        switch (ev.type) {
            case SDL_QUIT:
            case SDL_APP_TERMINATING: {
                PlatformEvent e;
                e.kind = PlatformEvent::Kind::Quit;
                out.push_back(e);
                break;
            }
            case SDL_APP_WILLENTERBACKGROUND:
                goBackground(out);
                break;
            case SDL_APP_DIDENTERFOREGROUND:
                goForeground(out);
                break;
            case SDL_WINDOWEVENT:
                if (ev.window.event == SDL_WINDOWEVENT_MINIMIZED) goBackground(out);
                if (ev.window.event == SDL_WINDOWEVENT_RESTORED) goForeground(out);
                if (hiddenIsBackground_ && ev.window.event == SDL_WINDOWEVENT_HIDDEN) {
                    goBackground(out);
                }
                if (hiddenIsBackground_ && ev.window.event == SDL_WINDOWEVENT_SHOWN) {
                    goForeground(out);
                }
                if (ev.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                    const Size size = drawableSize(ev.window);
                    // This leaves the switch, not the loop, so a size that is empty or unchanged
                    // is dropped and polling goes on.
                    if (size.width <= 0 || size.height <= 0 || size == windowPixels) break;
                    windowPixels = size;
                    PlatformEvent e;
                    e.kind = PlatformEvent::Kind::Resized;
                    e.size = size;
                    out.push_back(e);
                }
                break;
            case SDL_KEYDOWN:
                // Holding F11 down would otherwise toggle full screen over and over.
                if (ev.key.repeat) break;
                if (ev.key.keysym.sym == SDLK_F11) {
                    requests_.push_back(WindowRequest::ToggleFullScreen);
                } else if (ev.key.keysym.sym == SDLK_ESCAPE) {
                    requests_.push_back(WindowRequest::LeaveFullScreen);
                }
                break;
            // Touch screens also send mouse events of their own; the fingers speak for them.
            case SDL_MOUSEBUTTONDOWN:
                // One button at a time makes the touch: a second one pressed while the first is
                // held changes nothing.
                if (ev.button.which == SDL_TOUCH_MOUSEID || mouseButton_ || background_) break;
                mouseButton_ = ev.button.button;
                mouseLocation_ = mouseAt(ev.button.x, ev.button.y);
                touch(out, TouchPhase::Began, 0, mouseLocation_);
                break;
            case SDL_MOUSEMOTION:
                if (ev.motion.which == SDL_TOUCH_MOUSEID || !mouseButton_) break;
                mouseLocation_ = mouseAt(ev.motion.x, ev.motion.y);
                touch(out, TouchPhase::Moved, 0, mouseLocation_);
                break;
            case SDL_MOUSEBUTTONUP:
                // An empty `mouseButton_` equals no button, so a release after the touch was
                // cancelled by going to the background is dropped as well.
                if (ev.button.which == SDL_TOUCH_MOUSEID || mouseButton_ != ev.button.button) {
                    break;
                }
                mouseButton_.reset();
                mouseLocation_ = mouseAt(ev.button.x, ev.button.y);
                touch(out, TouchPhase::Ended, 0, mouseLocation_);
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: {
                const std::int64_t finger = ev.tfinger.fingerId;
                const bool known = fingers_.count(finger) != 0;
                // A finger forgotten when the game went to the background sends nothing more until
                // it is put down again.
                if (ev.type != SDL_FINGERDOWN && !known) break;
                if (ev.type == SDL_FINGERDOWN && (known || background_)) break;
                const int id = fingerSlot(finger);
                const Vec2 at{ev.tfinger.x * windowPixels.width,
                              windowPixels.height - ev.tfinger.y * windowPixels.height};
                fingers_[finger].location = at;
                // The mark is looked up and used up only at the lift; a motion before it still
                // goes out as Moved.
                const bool cancelled = ev.type == SDL_FINGERUP && cancelled_.erase(finger) != 0;
                const TouchPhase phase = ev.type == SDL_FINGERDOWN ? TouchPhase::Began
                                         : cancelled               ? TouchPhase::Cancelled
                                         : ev.type == SDL_FINGERUP ? TouchPhase::Ended
                                                                   : TouchPhase::Moved;
                if (ev.type == SDL_FINGERUP) fingers_.erase(finger);
                touch(out, phase, id, at);
                break;
            }
            default:
                break;
        }
    }
    return out;
}

FramePacer::FramePacer(double framesPerSecond)
    : schedule_(framesPerSecond), frequency_(SDL_GetPerformanceFrequency()) {
    schedule_.framesDue(nowMs());
}

double FramePacer::nowMs() const {
    // Converted to double before the division, so fractions of a millisecond survive: 15,000 ticks
    // at 10,000,000 a second are 1.5 ms.
    return static_cast<double>(SDL_GetPerformanceCounter()) * 1000.0 /
           static_cast<double>(frequency_);
}

int FramePacer::waitForNextFrame() {
    for (;;) {
        const int due = schedule_.framesDue(nowMs());
        if (due > 0) return due;
        // Sleep while more than a millisecond is left; the last one is waited out exactly.
        const double left = schedule_.nextDueMs() - nowMs();
        // With 5.5 ms left this sleeps 4 and looks again; below 2 ms the loop runs without
        // sleeping, because SDL_Delay may wake late.
        if (left >= 2.0) SDL_Delay(static_cast<Uint32>(left - 1.0));
    }
}

}  // namespace eng
