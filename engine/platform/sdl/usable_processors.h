#pragma once

namespace eng {

// The processors this process may run on: those of its affinity mask where the system keeps
// one (a process held to two cores of a larger machine gets two), otherwise the machine's.
// At least one.
unsigned usableProcessors();

}  // namespace eng
