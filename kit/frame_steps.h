#pragma once

namespace kit {

// The step numbers the kitchen frame itself sets or answers; each kitchen scene names the rest
// of its step machine and takes these into it. The numbers are those of the trace and of a
// script's `step N` and `drag N`.
struct FrameStep {
    enum : int {
        kNone = 0,       // a step's own animation runs: no touch starts anything, nothing dragged
        kShowNext = 8,   // Show_Next: the pulsing next button waits for its tap
        kTapToEat = 39,  // the assembly scenes' "Tap to Eat..." pop-up, then bite eating
    };
};

}  // namespace kit
