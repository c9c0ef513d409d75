#pragma once

#include <cstddef>

namespace assembly {

// A per-puri counter of a spoon or water round runs 1, 2, 3 and then stays here: all three
// done.
inline constexpr int kAllThreeDone = 333;

// The row that a counter (1, 2, 3) names in its table, or null for any other value (0: nothing
// begun yet, kAllThreeDone: all three done).
template <class Row, std::size_t N>
constexpr const Row* countedRow(const Row (&rows)[N], int counter) {
    return counter >= 1 && counter <= static_cast<int>(N) ? &rows[counter - 1] : nullptr;
}

// A counter's next value: 1 to 2 to 3, then all three done.
constexpr int advanceCount(int counter) {
    return counter < 3 ? counter + 1 : kAllThreeDone;
}

}  // namespace assembly
