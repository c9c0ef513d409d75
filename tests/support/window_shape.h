#pragma once

#include <ostream>

#include "engine/geometry.h"

namespace harness {

// A window a case runs in, named for the test's listing (with harness::caseName).
struct WindowShape {
    const char* name;
    eng::Size window;
};

inline void PrintTo(const WindowShape& shape, std::ostream* out) {
    *out << shape.name;
}

}  // namespace harness
