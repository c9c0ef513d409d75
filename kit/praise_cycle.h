#pragma once

#include <array>

namespace kit {

// The praise words in the order they are heard; praiseIndex k (1-based) plays entry k - 1
// and moves on to k + 1, the last going back to 1. "excellent_01.mp3" comes round twice.
inline constexpr std::array<const char*, 13> kPraiseCycle = {
    "Excellent.mp3",    "thatsGreat.mp3",   "awesome1.mp3", "excellent_01.mp3", "fantastic.mp3",
    "good_job_01.mp3",  "nice.mp3",         "Awesome.mp3",  "perfect-04.mp3",   "Superb.mp3",
    "excellent_01.mp3", "well_done_01.mp3", "woow_01.mp3",
};

// Where a scene's cycle starts: 1..11, never the last two.
inline constexpr int kPraiseStarts = 11;

}  // namespace kit
