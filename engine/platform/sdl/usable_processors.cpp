/*
 * Counts the processors open to the caller, from the affinity mask on Linux, or from SDL elsewhere
 * and when the mask cannot be read.
 */
#include "engine/platform/sdl/usable_processors.h"

#include <SDL.h>

#if defined(__linux__)
#include <sched.h>
#endif

#include <algorithm>

namespace eng {

unsigned usableProcessors() {
#if defined(__linux__)
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    if (sched_getaffinity(0, sizeof allowed, &allowed) == 0) {
        return static_cast<unsigned>(std::max(CPU_COUNT(&allowed), 1));
    }
#endif
    return static_cast<unsigned>(std::max(SDL_GetCPUCount(), 1));
}

}  // namespace eng
