/*
 * Scripts of hand-made SDL events go through SDL's own queue, and the tests check what the pump
 * makes of them. The helpers at the top build single events, and each table row pairs a list of
 * them with the platform events or window requests that should come out. A row gets a new pump,
 * its events are pushed in order, and one poll with a 200 x 100 window collects the results. SDL
 * measures y down from the top while the expected touches measure it up from the bottom, so the
 * numbers in the two lists differ.
 */
#include "engine/platform/sdl/sdl_events.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <vector>

namespace {

using eng::PlatformEvent;
using eng::TouchPhase;
using Kind = PlatformEvent::Kind;

// `which` names the mouse the event came from. The default 0 stands for a real mouse, while
// SDL_TOUCH_MOUSEID marks the events SDL makes up from a touch screen.
SDL_Event mouseButton(Uint32 type, Uint8 button, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
    e.button.which = which;
    return e;
}
SDL_Event mouseDown(int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
    return mouseButton(SDL_MOUSEBUTTONDOWN, button, x, y);
}
SDL_Event mouseUp(int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
    return mouseButton(SDL_MOUSEBUTTONUP, button, x, y);
}
SDL_Event mouseMove(int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    e.motion.which = which;
    return e;
}
// SDL gives finger positions as fractions of the window, 0 to 1 from the top left, not in pixels.
// With a 200 x 100 window, (0.5, 0.25) is x = 0.5 * 200 = 100 and y = (1 - 0.25) * 100 = 75 once
// flipped.
SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}
SDL_Event window(Uint8 event) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = event;
    return e;
}
// For a size change SDL carries the new width in data1 and the new height in data2.
SDL_Event resized(int w, int h) {
    SDL_Event e = window(SDL_WINDOWEVENT_SIZE_CHANGED);
    e.window.data1 = w;
    e.window.data2 = h;
    return e;
}
SDL_Event key(Uint32 type, SDL_Keycode sym, bool repeat = false) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = sym;
    e.key.repeat = repeat ? 1 : 0;
    return e;
}
SDL_Event plain(Uint32 type) {
    SDL_Event e{};
    e.type = type;
    return e;
}

// What one output event should look like. The defaults let a row write just {Kind::Background} for
// events that carry no touch. The order of the fields matters, since rows fill them by position.
struct Expected {
    Kind kind;
    TouchPhase phase = TouchPhase::Began;
    int id = 0;
    float x = 0, y = 0;
};
Expected touch(TouchPhase phase, int id, float x, float y) {
    return {Kind::Touch, phase, id, x, y};
}

class EventPump : public ::testing::Test {
  protected:
    // The SDL queue belongs to the whole process, so whatever start-up or an earlier test left in
    // it is thrown away here. Otherwise a stray event would reach the first poll and shift the
    // results.
    void SetUp() override {
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0) << SDL_GetError();
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    }
    void TearDown() override { SDL_QuitSubSystem(SDL_INIT_EVENTS); }
};

// Mouse rows flip y against the height of 100, so a press at (10, 20) begins at (10, 80). In the
// finger row, finger 11 takes id 0 and finger 22 takes id 1; lifting 11 frees id 0, which finger
// 33 then gets. Finger 44 moves without having gone down and gives nothing.
TEST_F(EventPump, TurnsSdlEventsIntoTouchesAndLifecycleEvents) {
    const struct {
        const char* what;
        std::vector<SDL_Event> events;
        // In the minimising row the cancelled touches come before Background and keep their last
        // positions. The later app event adds no second Background, the mouse events sent while
        // minimised are dropped, and the second restore adds no second Foreground.
        std::vector<Expected> expected;
    } cases[] = {
        {"a mouse drag is one touch, y flipped; moving without a button is none",
         {mouseMove(5, 5), mouseDown(10, 20), mouseMove(15, 25), mouseUp(16, 26), mouseMove(1, 1)},
         {touch(TouchPhase::Began, 0, 10, 80), touch(TouchPhase::Moved, 0, 15, 75),
          touch(TouchPhase::Ended, 0, 16, 74)}},
        {"a second button while one is held changes nothing",
         {mouseDown(10, 10), mouseDown(20, 20, SDL_BUTTON_RIGHT), mouseUp(20, 20, SDL_BUTTON_RIGHT),
          mouseUp(30, 30)},
         {touch(TouchPhase::Began, 0, 10, 90), touch(TouchPhase::Ended, 0, 30, 70)}},
        {"mouse events made up from a touch screen are left to the fingers",
         {mouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 10, SDL_TOUCH_MOUSEID),
          mouseMove(12, 12, SDL_TOUCH_MOUSEID),
          mouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 10, 10, SDL_TOUCH_MOUSEID)},
         {}},
        {"fingers take the lowest free ids, in window pixels",
         {finger(SDL_FINGERDOWN, 11, 0.5f, 0.25f), finger(SDL_FINGERDOWN, 22, 0.1f, 0.1f),
          finger(SDL_FINGERMOTION, 11, 0.6f, 0.25f), finger(SDL_FINGERUP, 11, 0.6f, 0.25f),
          finger(SDL_FINGERDOWN, 33, 0.0f, 1.0f), finger(SDL_FINGERMOTION, 44, 0.2f, 0.2f)},
         {touch(TouchPhase::Began, 0, 100, 75), touch(TouchPhase::Began, 1, 20, 90),
          touch(TouchPhase::Moved, 0, 120, 75), touch(TouchPhase::Ended, 0, 120, 75),
          touch(TouchPhase::Began, 0, 0, 0)}},
        {"minimising cancels held touches and goes to the background once",
         {mouseDown(10, 10), finger(SDL_FINGERDOWN, 5, 0.5f, 0.5f),
          window(SDL_WINDOWEVENT_MINIMIZED), plain(SDL_APP_WILLENTERBACKGROUND), mouseUp(10, 10),
          mouseDown(40, 40), window(SDL_WINDOWEVENT_RESTORED), window(SDL_WINDOWEVENT_RESTORED)},
         {touch(TouchPhase::Began, 0, 10, 90),
          touch(TouchPhase::Began, 0, 100, 50),
          touch(TouchPhase::Cancelled, 0, 10, 90),
          touch(TouchPhase::Cancelled, 0, 100, 50),
          {Kind::Background},
          {Kind::Foreground}}},
        {"the mobile lifecycle events and quitting",
         {plain(SDL_APP_WILLENTERBACKGROUND), plain(SDL_APP_DIDENTERFOREGROUND), plain(SDL_QUIT)},
         {{Kind::Background}, {Kind::Foreground}, {Kind::Quit}}},
    };
    for (const auto& c : cases) {
        // A new pump for each row, so a touch still held or a background state cannot leak into
        // the next one.
        eng::SdlEventPump pump;
        // The copy is needed because SDL_PushEvent takes a non-const pointer. It returns 1 when
        // the event was queued and 0 when a filter dropped it, so anything but 1 would leave the
        // script incomplete.
        for (SDL_Event e : c.events) ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
        const std::vector<PlatformEvent> got = pump.poll({200, 100});
        // Stops here on a wrong count, since the loop below indexes both lists with the same i.
        ASSERT_EQ(got.size(), c.expected.size()) << c.what;
        for (std::size_t i = 0; i < got.size(); ++i) {
            const Expected& want = c.expected[i];
            EXPECT_EQ(got[i].kind, want.kind) << c.what << ", event " << i;
            // Lifecycle events have no touch to compare.
            if (want.kind != Kind::Touch) continue;
            EXPECT_EQ(got[i].phase, want.phase) << c.what << ", event " << i;
            EXPECT_EQ(got[i].touch.id, want.id) << c.what << ", event " << i;
            EXPECT_FLOAT_EQ(got[i].touch.location.x, want.x) << c.what << ", event " << i;
            EXPECT_FLOAT_EQ(got[i].touch.location.y, want.y) << c.what << ", event " << i;
        }
    }
}

// Only the first F11 press, Esc and the last F11 press ask for anything, which makes three
// requests from six key events. In the resize row the press is flipped with height 100 (100 - 20 =
// 80) and the release, after the change to 400 x 300, with height 300 (300 - 20 = 280).
TEST_F(EventPump, KeysAskForFullScreenAndResizesReportTheNewSize) {
    using eng::WindowRequest;
    const struct {
        const char* what;
        std::vector<SDL_Event> events;
        std::vector<WindowRequest> requests;
        std::vector<Expected> expected;  // for Resized, x and y are the width and height
    } cases[] = {
        {"F11 toggles, Esc leaves; a held key's repeats, releases and other keys ask nothing",
         {key(SDL_KEYDOWN, SDLK_F11), key(SDL_KEYDOWN, SDLK_F11, true), key(SDL_KEYUP, SDLK_F11),
          key(SDL_KEYDOWN, SDLK_ESCAPE), key(SDL_KEYDOWN, SDLK_SPACE), key(SDL_KEYDOWN, SDLK_F11)},
         {WindowRequest::ToggleFullScreen, WindowRequest::LeaveFullScreen,
          WindowRequest::ToggleFullScreen},
         {}},
        {"a new size is reported once, and the mouse is flipped with the new height",
         {mouseDown(10, 20), resized(400, 300), resized(400, 300), mouseUp(10, 20)},
         {},
         {touch(TouchPhase::Began, 0, 10, 80),
          {Kind::Resized, TouchPhase::Began, 0, 400, 300},
          touch(TouchPhase::Ended, 0, 10, 280)}},
        {"the size it already has, or no size at all, is no change",
         {resized(200, 100), resized(0, 0)},
         {},
         {}},
    };
    for (const auto& c : cases) {
        eng::SdlEventPump pump;
        for (SDL_Event e : c.events) ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
        // The size passed in is the starting size, which is why resized(200, 100) counts as no
        // change.
        const std::vector<PlatformEvent> got = pump.poll({200, 100});
        EXPECT_EQ(pump.windowRequests(), c.requests) << c.what;
        ASSERT_EQ(got.size(), c.expected.size()) << c.what;
        for (std::size_t i = 0; i < got.size(); ++i) {
            const Expected& want = c.expected[i];
            EXPECT_EQ(got[i].kind, want.kind) << c.what << ", event " << i;
            // A resize keeps its numbers in `size` and a touch in `touch.location`; both are
            // brought into one Vec2 so that the same two checks serve either kind.
            const eng::Vec2 value = want.kind == Kind::Resized
                                        ? eng::Vec2{got[i].size.width, got[i].size.height}
                                        : got[i].touch.location;
            EXPECT_FLOAT_EQ(value.x, want.x) << c.what << ", event " << i;
            EXPECT_FLOAT_EQ(value.y, want.y) << c.what << ", event " << i;
        }
        // The next poll starts afresh.
        pump.poll({200, 100});
        EXPECT_TRUE(pump.windowRequests().empty()) << c.what;
    }
}

}  // namespace
