#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/stage.h"

namespace script {

// What `until` waits for.
struct Condition {
    enum class Kind { Scene, Step, Drag, TouchOn, TouchOff, Visible, Hidden, Level };
    Kind kind = Kind::Scene;
    std::string name;  // scene or node name
    std::int32_t value = 0;
};

// The words after `until` (without `within S`); false with `error` set otherwise.
bool parseCondition(const std::vector<std::string>& words, Condition& out, std::string& error);

// Whether the condition holds in the stage's running scene now. The step machine values
// come from a kitchen scene; in any other scene `step` and `drag` never hold.
bool conditionHolds(const Condition& condition, const eng::Stage& stage);

}  // namespace script
