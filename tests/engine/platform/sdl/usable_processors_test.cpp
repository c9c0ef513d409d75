#include "engine/platform/sdl/usable_processors.h"

#include <gtest/gtest.h>
#include <sched.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/platform/sdl/sdl_backends.h"

namespace {

// A process held to fewer processors than the machine has sizes its helpers from those: held
// to one, then to two (where it may use two), in a child so the test's own mask stays.
TEST(UsableProcessors, AreThoseTheProcessMayRunOnNotTheMachines) {
    cpu_set_t allowed;
    ASSERT_EQ(sched_getaffinity(0, sizeof allowed, &allowed), 0);
    for (const int held : {1, 2}) {
        if (CPU_COUNT(&allowed) < held) continue;
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            cpu_set_t fewer;
            CPU_ZERO(&fewer);
            int taken = 0;
            for (int cpu = 0; cpu < CPU_SETSIZE && taken < held; ++cpu) {
                if (CPU_ISSET(cpu, &allowed)) {
                    CPU_SET(cpu, &fewer);
                    ++taken;
                }
            }
            if (sched_setaffinity(0, sizeof fewer, &fewer) != 0) _exit(2);
            const bool right =
                eng::usableProcessors() == static_cast<unsigned>(held) &&
                eng::sdlBackends("/dev/null").processors == static_cast<unsigned>(held);
            _exit(right ? 0 : 1);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 0) << "held to " << held << " processors";
    }
}

}  // namespace
