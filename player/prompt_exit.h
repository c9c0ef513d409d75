#pragma once

#include <ostream>

#include "engine/settings.h"

// Ends a run in a window the moment it is over (the person closed the window). What must
// outlast the run is written out first: a setting not yet stored, the record of the play, the
// trace and anything else buffered for a file. The window, the sound device, the pictures on
// the GPU and the memory then go with the process: the system takes them all down in a few
// milliseconds, where tearing them down one by one would keep a closed game running for a
// while (a full-screen GL context alone takes over a tenth of a second).
[[noreturn]] void exitAtOnce(eng::Settings& settings, std::ostream* record);
