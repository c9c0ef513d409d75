/*
 * Turns SDL's event queue into the engine's own events and paces frames by the performance
 * counter. Each poll drains the queue, reports mouse and fingers alike as touches with y measured
 * up from the bottom, and remembers what is held for the next call. Going to the background
 * cancels held touches first, and new ones are refused until the foreground returns. Window
 * requests from the keyboard are collected apart from the events and last until the next poll.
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

void SdlEventPump::goBackground(std::vector<PlatformEvent>& out) {
    // Minimising and the system's own background event both lead here, and the flag lets only the
    // first through. The cancellations go out ahead of the Background event, so no touch is still
    // open when the receiver handles it.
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
    // Foreground is reported only to end a background state, so a stray restore produces nothing.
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
    // A zero-sized output counts as no answer; poll() drops the event if the fallback size is not
    // positive either.
    if (!renderer || SDL_GetRendererOutputSize(renderer, &w, &h) != 0 || w <= 0 || h <= 0) {
        w = event.data1;
        h = event.data2;
    }
    return {static_cast<float>(w), static_cast<float>(h)};
}

}  // namespace

// Gives a finger a small id that stays the same while it is held. A new entry has no real location
// yet; poll() fills it in right after.
int SdlEventPump::fingerSlot(std::int64_t finger) {
    if (auto it = fingers_.find(finger); it != fingers_.end()) return it->second.id;
    auto taken = [this](int id) {
        return std::any_of(fingers_.begin(), fingers_.end(),
                           [id](const auto& f) { return f.second.id == id; });
    };
    // The lowest id not in use: with 0 and 2 held, a new finger gets 1. The search ends because
    // finitely many fingers are held.
    int id = 0;
    while (taken(id)) ++id;
    fingers_[finger] = Held{id, {}};
    return id;
}

std::vector<PlatformEvent> SdlEventPump::poll(Size windowPixels) {
    std::vector<PlatformEvent> out;
    requests_.clear();
    // SDL counts y down from the top: y 100 in a window 600 high becomes 500.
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
                if (ev.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                    const Size size = drawableSize(ev.window);
                    if (size.width <= 0 || size.height <= 0 || size == windowPixels) break;
                    // The parameter is this call's own copy; updating it places later events of
                    // the same poll by the new size and lets a repeated size be recognised.
                    windowPixels = size;
                    PlatformEvent e;
                    e.kind = PlatformEvent::Kind::Resized;
                    e.size = size;
                    out.push_back(e);
                }
                break;
            case SDL_KEYDOWN:
                // Holding a key sends repeats, and F11 would otherwise keep toggling.
                if (ev.key.repeat) break;
                if (ev.key.keysym.sym == SDLK_F11) {
                    requests_.push_back(WindowRequest::ToggleFullScreen);
                } else if (ev.key.keysym.sym == SDLK_ESCAPE) {
                    requests_.push_back(WindowRequest::LeaveFullScreen);
                }
                break;
            // Touch screens also send mouse events of their own; the fingers speak for them.
            case SDL_MOUSEBUTTONDOWN:
                // One button is followed at a time: a second press is ignored while the first is
                // held, and its release does not match below.
                if (ev.button.which == SDL_TOUCH_MOUSEID || mouseButton_ || background_) break;
                mouseButton_ = ev.button.button;
                mouseLocation_ = mouseAt(ev.button.x, ev.button.y);
                touch(out, TouchPhase::Began, 0, mouseLocation_);
                break;
            case SDL_MOUSEMOTION:
                // Movement with no button held is hovering, not a touch.
                if (ev.motion.which == SDL_TOUCH_MOUSEID || !mouseButton_) break;
                mouseLocation_ = mouseAt(ev.motion.x, ev.motion.y);
                touch(out, TouchPhase::Moved, 0, mouseLocation_);
                break;
            case SDL_MOUSEBUTTONUP:
                // An empty mouseButton_ compares unequal to any button, so the release of a press
                // that was cancelled on going to the background is dropped too.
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
                // A finger cancelled on going to the background is no longer known, so its later
                // moves and release are dropped. A second down for a held finger is dropped as
                // well, which keeps one Began per touch.
                if (ev.type != SDL_FINGERDOWN && !known) break;
                if (ev.type == SDL_FINGERDOWN && (known || background_)) break;
                const int id = fingerSlot(finger);
                // Finger positions arrive as fractions of the window: (0.25, 0.25) in 800 by 600
                // becomes (200, 450).
                const Vec2 at{ev.tfinger.x * windowPixels.width,
                              windowPixels.height - ev.tfinger.y * windowPixels.height};
                fingers_[finger].location = at;
                const TouchPhase phase = ev.type == SDL_FINGERDOWN ? TouchPhase::Began
                                         : ev.type == SDL_FINGERUP ? TouchPhase::Ended
                                                                   : TouchPhase::Moved;
                // Frees the id for the next finger; the event below uses the local copies of id
                // and location.
                if (phase == TouchPhase::Ended) fingers_.erase(finger);
                touch(out, phase, id, at);
                break;
            }
            default:
                break;
        }
    }
    return out;
}

// The period is in counter ticks: 60 frames a second on a 1 GHz counter is 16666667. The rate must
// be above zero. The first deadline lies one period after construction.
FramePacer::FramePacer(double framesPerSecond)
    : period_(static_cast<std::uint64_t>(
          std::llround(static_cast<double>(SDL_GetPerformanceFrequency()) / framesPerSecond))),
      deadline_(SDL_GetPerformanceCounter() + period_) {}

void FramePacer::waitForNextFrame() {
    const std::uint64_t frequency = SDL_GetPerformanceFrequency();
    std::uint64_t now = SDL_GetPerformanceCounter();
    while (now < deadline_) {
        // Sleep while more than a millisecond is left; the last one is waited out exactly.
        const std::uint64_t ms = (deadline_ - now) * 1000 / frequency;
        // With 5 ms left it sleeps 4, because SDL_Delay may overrun; the loop then reads the clock
        // again and spins through the rest.
        if (ms >= 2) SDL_Delay(static_cast<Uint32>(ms - 1));
        now = SDL_GetPerformanceCounter();
    }
    // The next deadline counts from the last one, not from now, so small delays are made up and
    // the average rate holds. With a period of 10 and a deadline of 100, arriving at 130 sets 110,
    // and the next waits return at once until caught up. Arriving at 150, past 140, gives up the
    // lost frames and sets 160, avoiding a long burst.
    constexpr std::uint64_t kMaxFramesLate = 4;
    deadline_ = now > deadline_ + kMaxFramesLate * period_ ? now + period_ : deadline_ + period_;
}

}  // namespace eng
