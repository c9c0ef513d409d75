#pragma once

#include <algorithm>
#include <cmath>

namespace eng {

// How far the music is lowered around spoken words: down by `depthDb` over `attackSeconds`
// while a word plays, back over `releaseSeconds` once none does, moving evenly in decibels.
//
//     MusicDuck duck(-6.0, 0.04, 0.4);
//     float gain = duck.advance(speaking, secondsJustMixed);  // for the next stretch
class MusicDuck {
  public:
    MusicDuck(double depthDb, double attackSeconds, double releaseSeconds)
        : depthDb_(depthDb), attack_(attackSeconds), release_(releaseSeconds) {}

    // Moves on by `seconds` during which a word did or did not play; the music's gain from
    // now on (1 when not lowered).
    float advance(bool speaking, double seconds) {
        depth_ = speaking ? std::min(1.0, depth_ + seconds / attack_)
                          : std::max(0.0, depth_ - seconds / release_);
        return gain();
    }
    float gain() const { return static_cast<float>(std::pow(10.0, depthDb_ * depth_ / 20.0)); }

  private:
    double depthDb_, attack_, release_;
    double depth_ = 0.0;  // 0 not lowered, 1 lowered by depthDb_
};

}  // namespace eng
