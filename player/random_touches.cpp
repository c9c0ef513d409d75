/*
 * Makes up one action at a time as script commands, drawing each choice from a single seeded
 * generator. next() picks the kind of action by a weighted roll, takes its points from the scene
 * as it stands at that moment, and returns the whole action before any of it runs. Because all
 * draws share one generator, adding, removing or reordering a draw changes everything that follows
 * for the same seed. eventsOf() counts what such commands deliver and must agree with how the
 * runner plays them.
 */
#include "player/random_touches.h"

#include <algorithm>
#include <cstdio>
#include <optional>
#include <string>

#include "engine/ticks.h"
#include "kit/game_probe.h"

namespace {

using script::Command;

// What of the named nodes the scene shows lies in the window, as boxes in window points: a
// finger cannot touch what is parked off screen.
void shownBoxes(const eng::Node& node, eng::Size window, std::vector<eng::Rect>& out) {
    // A hidden node hides everything below it, so its children are not visited either.
    if (!node.visible()) return;
    if (!node.name().empty()) {
        eng::Rect box = node.boundingBox();
        if (const eng::Node* parent = node.parent()) box = parent->nodeToWorld().applyToRect(box);
        // Clips the box to the window: in a window 480 wide, a box from -20 to 30 becomes 0 to 30.
        // One from 500 to 550 gives left 500 and right 480, and is dropped by the test below.
        const float left = std::max(box.minX(), 0.0f), right = std::min(box.maxX(), window.width);
        const float bottom = std::max(box.minY(), 0.0f), top = std::min(box.maxY(), window.height);
        if (right > left && top > bottom)
            out.push_back({{left, bottom}, {right - left, top - bottom}});
    }
    for (const auto& child : node.children()) shownBoxes(*child, window, out);
}

// The box of the running scene's setting button in window points, if it shows one: the menu
// bar's button that is always there.
std::optional<eng::Rect> menuBarBox(const eng::Stage& stage) {
    // Gives no box when the button is missing, hidden or empty, and next() then ends the carry in
    // the ordinary way.
    const eng::Node* button = kit::GameProbe(stage).node("settingButton");
    if (!button || !button->visible()) return std::nullopt;
    eng::Rect box = button->boundingBox();
    if (const eng::Node* parent = button->parent()) box = parent->nodeToWorld().applyToRect(box);
    if (box.empty()) return std::nullopt;
    return box;
}

std::string pixels(eng::Vec2 at) {
    char text[64];
    std::snprintf(text, sizeof text, "px:%.1f,%.1f", at.x, at.y);
    return text;
}

Command touchLine(Command::Kind kind, eng::TouchPhase phase, eng::Vec2 at) {
    Command c;
    c.kind = kind;
    c.phase = phase;
    c.target = {script::Target::Kind::Pixels, {}, at, {}};
    // Indexed by the number of the phase, so the words must stay in the order of eng::TouchPhase.
    // A tap takes its own word, whatever phase it is given.
    static const char* const kWords[] = {"press", "move", "release", "cancel"};
    c.source = (kind == Command::Kind::Tap ? std::string("tap") : kWords[static_cast<int>(phase)]) +
               std::string(" ") + pixels(at);
    return c;
}

Command waitLine(double seconds) {
    Command c;
    c.kind = Command::Kind::Wait;
    c.ticks = eng::secondsToTicks(seconds);
    c.source = "wait " + std::to_string(seconds);
    return c;
}

Command bareLine(Command::Kind kind, const char* word) {
    Command c;
    c.kind = kind;
    c.source = word;
    return c;
}

}  // namespace

double RandomTouches::uniform(double low, double high) {
    return std::uniform_real_distribution<double>(low, high)(random_);
}

// Both ends can come up, unlike uniform(), whose range leaves out `high`. Hence the `size - 1`
// when this picks an index.
int RandomTouches::between(int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(random_);
}

bool RandomTouches::chance(double p) {
    return uniform(0, 1) < p;
}

eng::Vec2 RandomTouches::point(const eng::Stage& stage) {
    const eng::Size window = stage.windowSize();
    std::vector<eng::Rect> boxes;
    if (const eng::Scene* scene = stage.runningScene()) shownBoxes(*scene, window, boxes);
    // The chance is drawn only when there is a box to choose. Each box is equally likely whatever
    // its size, so a small button is hit as often as a large panel.
    if (!boxes.empty() && chance(0.75)) {
        const eng::Rect& box =
            boxes[static_cast<std::size_t>(between(0, static_cast<int>(boxes.size()) - 1))];
        // Braces evaluate from left to right, so x is drawn before y; as plain function arguments
        // their order would be open, and a seed could give other points.
        return {static_cast<float>(uniform(box.minX(), box.maxX())),
                static_cast<float>(uniform(box.minY(), box.maxY()))};
    }
    return {static_cast<float>(uniform(0, window.width)),
            static_cast<float>(uniform(0, window.height))};
}

std::vector<Command> RandomTouches::next(const eng::Stage& stage) {
    std::vector<Command> lines;
    // Out of 100 rolls, 30 are taps, 25 drags, 15 carries, 20 short waits, 5 long waits and 5
    // trips to the background.
    const int roll = between(0, 99);
    if (roll < 30) {
        lines.push_back(touchLine(Command::Kind::Tap, eng::TouchPhase::Began, point(stage)));
    } else if (roll < 55) {
        Command drag = touchLine(Command::Kind::Drag, eng::TouchPhase::Began, point(stage));
        drag.target2 = {script::Target::Kind::Pixels, {}, point(stage), {}};
        drag.moves = between(1, 24);
        // Replaces the words touchLine() gave, which would call the drag a press and leave out its
        // end and its number of moves.
        drag.source = "drag " + pixels(drag.target.point) + " " + pixels(drag.target2.point) + " " +
                      std::to_string(drag.moves);
        lines.push_back(drag);
    } else if (roll < 70) {
        lines.push_back(touchLine(Command::Kind::Touch, eng::TouchPhase::Began, point(stage)));
        const int moves = between(0, 15);
        eng::Vec2 at = lines.back().target.point;
        for (int i = 0; i < moves; ++i) {
            // Half of the moves jump to a freshly chosen point, the others go up to 60 from the
            // last one on each axis.
            at = chance(0.5) ? point(stage)
                             : at + eng::Vec2{static_cast<float>(uniform(-60, 60)),
                                              static_cast<float>(uniform(-60, 60))};
            lines.push_back(touchLine(Command::Kind::Touch, eng::TouchPhase::Moved, at));
        }
        // Now and then the carry ends on the menu bar, where nothing carried may stay.
        if (const std::optional<eng::Rect> bar = menuBarBox(stage); bar && chance(0.5)) {
            at = {static_cast<float>(uniform(bar->minX(), bar->maxX())),
                  static_cast<float>(uniform(bar->minY(), bar->maxY()))};
            lines.push_back(touchLine(Command::Kind::Touch, eng::TouchPhase::Moved, at));
            endOnTheBar(lines, at);
        } else {
            // 0 to 16 lift the finger, 17 cancels it, and 18 and 19 leave it down, so that a later
            // action starts with a finger still pressed.
            const int end = between(0, 19);
            if (end < 17)
                lines.push_back(touchLine(Command::Kind::Touch, eng::TouchPhase::Ended, at));
            if (end == 17)
                lines.push_back(touchLine(Command::Kind::Touch, eng::TouchPhase::Cancelled, at));
        }
    } else if (roll < 90) {
        lines.push_back(waitLine(uniform(0.05, 1.5)));
    } else if (roll < 95) {
        lines.push_back(waitLine(uniform(2, 8)));
    } else {
        backgroundTrip(lines);
    }
    return lines;
}

// Lifted, cancelled or sent to the background, each as often.
void RandomTouches::endOnTheBar(std::vector<Command>& lines, eng::Vec2 at) {
    switch (between(0, 2)) {
        case 0:
            lines.push_back(touchLine(Command::Kind::Touch, eng::TouchPhase::Ended, at));
            break;
        case 1:
            lines.push_back(touchLine(Command::Kind::Touch, eng::TouchPhase::Cancelled, at));
            break;
        // No lift is added here: the finger is still down when the game goes to the background.
        default:
            backgroundTrip(lines);
    }
}

void RandomTouches::backgroundTrip(std::vector<Command>& lines) {
    lines.push_back(bareLine(Command::Kind::Background, "background"));
    lines.push_back(waitLine(uniform(0, 3)));
    lines.push_back(bareLine(Command::Kind::Foreground, "foreground"));
}

// A tap is a press and a lift; a drag adds those two to its moves, so 5 moves make 7 events. Waits
// deliver nothing, and a trip to the background counts 2.
int RandomTouches::eventsOf(const std::vector<Command>& lines) {
    int events = 0;
    for (const Command& c : lines) {
        switch (c.kind) {
            case Command::Kind::Tap:
                events += 2;
                break;
            case Command::Kind::Drag:
                events += c.moves + 2;
                break;
            case Command::Kind::Touch:
            case Command::Kind::Background:
            case Command::Kind::Foreground:
                events += 1;
                break;
            default:
                break;
        }
    }
    return events;
}
