#pragma once

#include <string>

#include "engine/trace.h"

// A trace sink writing one JSON line per event to a file, or to standard output for "-",
// each line flushed as it is written.
// Returns an empty sink with `error` set when the file cannot be opened. The file is closed
// when the last copy of the sink goes.
eng::Trace::Sink openTraceFile(const std::string& path, std::string& error);
