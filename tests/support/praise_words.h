#pragma once

#include <algorithm>
#include <iterator>
#include <string>

namespace harness {

// The praise words a kitchen scene speaks, each once.
inline constexpr const char* kPraiseWords[] = {
    "Excellent.mp3",  "thatsGreat.mp3",  "awesome1.mp3",     "excellent_01.mp3",
    "fantastic.mp3",  "good_job_01.mp3", "nice.mp3",         "Awesome.mp3",
    "perfect-04.mp3", "Superb.mp3",      "well_done_01.mp3", "woow_01.mp3"};

inline bool isPraise(const std::string& file) {
    return std::find(std::begin(kPraiseWords), std::end(kPraiseWords), file) !=
           std::end(kPraiseWords);
}

}  // namespace harness
