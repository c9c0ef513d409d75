/*
 * Polls game state from a stage observer and emits a trace event when a value differs from the one
 * remembered.
 */
#include "player/trace_watcher.h"

#include <memory>

#include "engine/engine.h"
#include "kit/kitchen_scene.h"
#include "kit/level_index.h"

namespace {

class StepAndLevelWatcher {
  public:
    // Starting from the current Level_Index means that only a later change gives a line.
    explicit StepAndLevelWatcher(eng::Stage& stage) : stage_(stage), level_(Level_Index) {}

    void check() {
        checkStep();
        if (Level_Index != level_) {
            level_ = Level_Index;
            eng::trace().emit(eng::TraceEvent("level").integer("value", level_));
        }
    }

  private:
    void checkStep() {
        const eng::Scene* scene = stage_.runningScene();
        if (!scene || scene->children().empty()) return;
        const auto* kitchen =
            dynamic_cast<const kit::KitchenScene*>(scene->children().front().get());
        if (!kitchen) return;
        // Without written_, a first kitchen at step 0 and drag mode 0 would match the initial
        // values and give no line.
        if (written_ && kitchen->stepIndex == stepIndex_ && kitchen->dragMode == dragMode_) return;
        written_ = true;
        stepIndex_ = kitchen->stepIndex;
        dragMode_ = kitchen->dragMode;
        eng::trace().emit(eng::TraceEvent("step")
                              .integer("stepIndex", stepIndex_)
                              .integer("dragMode", dragMode_));
    }

    eng::Stage& stage_;
    bool written_ = false;
    int stepIndex_ = 0;
    int dragMode_ = 0;
    int level_;
};

}  // namespace

void watchStepAndLevel(eng::Stage& stage) {
    // The observer's capture owns the watcher, which holds a reference to the stage and so must
    // not outlive it.
    auto watcher = std::make_shared<StepAndLevelWatcher>(stage);
    stage.addObserver([watcher] { watcher->check(); });
}
