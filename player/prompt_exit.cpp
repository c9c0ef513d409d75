#include "player/prompt_exit.h"

#include <cstdio>
#include <cstdlib>

void exitAtOnce(eng::Settings& settings, std::ostream* record) {
    if (settings.unwritten()) settings.flush();
    if (record) record->flush();
    // The trace and the standard streams.
    std::fflush(nullptr);
    std::_Exit(0);
}
