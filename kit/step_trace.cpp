/*
 * Writes a trace line when the kitchen's step or drag mode, or the level, differs from the value
 * remembered. The stage's observer calls check, which takes fresh readings through the probe.
 */
#include "kit/step_trace.h"

#include <memory>
#include <optional>

#include "engine/engine.h"
#include "kit/game_probe.h"

namespace kit {
namespace {

class StepAndLevelTrace {
  public:
    // The level found at construction is the baseline and gets no line of its own. probe_ must
    // stay declared before level_, because members are initialised in declaration order.
    explicit StepAndLevelTrace(const eng::Stage& stage) : probe_(stage), level_(probe_.level()) {}

    void check() {
        checkStep();
        if (probe_.level() != level_) {
            level_ = probe_.level();
            eng::trace().emit(eng::TraceEvent("level").integer("value", level_));
        }
    }

  private:
    void checkStep() {
        const std::optional<KitchenReading> kitchen = probe_.kitchen();
        if (!kitchen) return;
        // The last line written holds across scenes: a scene that opens in the state the last
        // one left writes nothing.
        if (written_ && kitchen->step == step_ && kitchen->drag == drag_) return;
        written_ = true;
        step_ = kitchen->step;
        drag_ = kitchen->drag;
        eng::trace().emit(
            eng::TraceEvent("step").integer("stepIndex", step_).integer("dragMode", drag_));
    }

    GameProbe probe_;
    // Makes the first kitchen reading count as new even when its step and drag are both 0.
    bool written_ = false;
    int step_ = 0;
    int drag_ = 0;
    int level_;
};

}  // namespace

void traceStepsAndLevel(eng::Stage& stage) {
    auto trace = std::make_shared<StepAndLevelTrace>(stage);
    // The lambda's copy of the shared pointer keeps the trace object alive after this function
    // returns.
    stage.addObserver([trace] { trace->check(); });
}

}  // namespace kit
