#pragma once

#include "engine/stage.h"

namespace kit {

// Watches the running kitchen scene's step machine and the chosen dish after every frame and
// every touch delivery on `stage`, and writes a `step` line when stepIndex or dragMode differs
// from the last one written, and a `level` line when Level_Index changes. The shell starts it
// once per stage, at launch.
void traceStepsAndLevel(eng::Stage& stage);

}  // namespace kit
