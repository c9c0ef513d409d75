/*
 * Collects platform events that share a delivery time and writes them out as script lines under
 * one `at`. A frame is held back until an event with another time arrives or the recording
 * finishes, because a press can only be folded into a tap once the event after it is known. Quit
 * ends the recording, and whatever comes later is ignored.
 */
#include "player/recorder.h"

#include <string>

#include "engine/trace.h"

namespace {

std::string seconds(eng::Ticks t) {
    return eng::formatNumber(eng::ticksToSeconds(t));
}

std::string pixels(eng::Vec2 p) {
    return "px:" + eng::formatNumber(p.x) + "," + eng::formatNumber(p.y);
}

const char* phaseCommand(eng::TouchPhase phase) {
    switch (phase) {
        case eng::TouchPhase::Began:
            return "press";
        case eng::TouchPhase::Moved:
            return "move";
        case eng::TouchPhase::Ended:
            return "release";
        case eng::TouchPhase::Cancelled:
            return "cancel";
    }
    return "release";
}

// The points must be exactly equal, and the caller compares neighbours only: an event of another
// finger between press and release keeps them as two lines.
bool isTap(const eng::PlatformEvent& first, const eng::PlatformEvent& second) {
    using Kind = eng::PlatformEvent::Kind;
    return first.kind == Kind::Touch && second.kind == Kind::Touch &&
           first.phase == eng::TouchPhase::Began && second.phase == eng::TouchPhase::Ended &&
           first.touch.id == second.touch.id && first.touch.location == second.touch.location;
}

}  // namespace

// The stream is kept by reference and must outlive the recorder. The size goes in the heading
// because touches are written in window pixels and would land elsewhere in another window.
Recorder::Recorder(std::ostream& out, eng::Size windowSize) : out_(out) {
    out_ << "# A session played in a window of " << eng::formatNumber(windowSize.width) << "x"
         << eng::formatNumber(windowSize.height) << " pixels; replay it with --size "
         << eng::formatNumber(windowSize.width) << "x" << eng::formatNumber(windowSize.height)
         << ".\n";
}

void Recorder::record(eng::Ticks now, const eng::PlatformEvent& event) {
    if (finished_) return;
    if (event.kind == eng::PlatformEvent::Kind::Quit) {
        finish(now);
        return;
    }
    // Events at times 10, 10 and 12: the third one writes the first two, then starts a frame of
    // its own.
    if (!frame_.empty() && now != frameTime_) writeFrame();
    frameTime_ = now;
    frame_.push_back(event);
}

// The closing `at` is written even with no events pending, which keeps a quiet stretch at the end
// of the session.
void Recorder::finish(eng::Ticks now) {
    if (finished_) return;
    writeFrame();
    out_ << "at " << seconds(now) << "\n";
    out_.flush();
    finished_ = true;
}

void Recorder::writeFrame() {
    if (frame_.empty()) return;
    out_ << "at " << seconds(frameTime_) << "\n";
    for (std::size_t i = 0; i < frame_.size(); ++i) {
        const eng::PlatformEvent& event = frame_[i];
        switch (event.kind) {
            case eng::PlatformEvent::Kind::Touch:
                if (i + 1 < frame_.size() && isTap(event, frame_[i + 1])) {
                    out_ << "tap " << pixels(event.touch.location) << "\n";
                    // The release is already part of the tap, so it is skipped.
                    ++i;
                } else {
                    out_ << phaseCommand(event.phase) << " " << pixels(event.touch.location)
                         << "\n";
                }
                break;
            case eng::PlatformEvent::Kind::Background:
                out_ << "background\n";
                break;
            case eng::PlatformEvent::Kind::Foreground:
                out_ << "foreground\n";
                break;
            case eng::PlatformEvent::Kind::Resized:
                // A script has no way to resize the window: the replay needs a person to.
                out_ << "# the window became " << eng::formatNumber(event.size.width) << "x"
                     << eng::formatNumber(event.size.height)
                     << " pixels here; later touches are in its pixels\n";
                break;
            // record() turns Quit into finish() and does not store it, so there is nothing to
            // write here.
            case eng::PlatformEvent::Kind::Quit:
                break;
        }
    }
    frame_.clear();
    // Flushing after each frame hands finished frames to the system even if the program later
    // stops abruptly.
    out_.flush();
}
