#include <cstdlib>

// Test programs make no sound and open no window, unless the caller chose other drivers.
namespace {
const bool kQuietDrivers = [] {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    return true;
}();
}  // namespace
