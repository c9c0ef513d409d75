#pragma once

#include "engine/stage.h"

// Watches the running kitchen scene's step machine and the chosen dish after every frame and
// every touch delivery, and writes a `step` line when stepIndex or dragMode differs from the
// last one written, and a `level` line when Level_Index changes.
void watchStepAndLevel(eng::Stage& stage);
