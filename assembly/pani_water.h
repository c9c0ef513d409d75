#pragma once

#include <cstddef>

#include "assembly/pani_tables.h"

namespace assembly {

// The row that a counter of the water phase (1, 2, 3) names in its table, or null for any
// other value (0: nothing chosen yet, 333: all three done).
template <class Row, std::size_t N>
constexpr const Row* countedRow(const Row (&rows)[N], int counter) {
    return counter >= 1 && counter <= static_cast<int>(N) ? &rows[counter - 1] : nullptr;
}

// A counter's next value: 1 to 2 to 3, then all three done.
constexpr int advanceCount(int counter) {
    return counter < 3 ? counter + 1 : kAllThreeDone;
}

}  // namespace assembly
