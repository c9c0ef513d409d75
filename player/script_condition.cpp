/*
 * Reads the two words of a condition through a table of forms, and tests the result against the
 * stage as it is at the moment of the call. Parsing fills either `name` or `value`, or neither for
 * the touch forms, and the kind tells the test which one to read. Nothing is kept between calls,
 * so a caller that waits has to ask again.
 */
#include "player/script_condition.h"

#include "kit/kitchen_scene.h"
#include "kit/level_index.h"
#include "player/script_text.h"

namespace script {
namespace {

// One accepted spelling. With a fixed `second` the kind says everything; otherwise the second word
// is stored as `value` when takesNumber is set and as `name` when it is not.
struct ConditionForm {
    const char* word;
    const char* second;  // a fixed second word, or null when it is a name or a number
    Condition::Kind kind;
    bool takesNumber;
};

constexpr ConditionForm kForms[] = {
    {"scene", nullptr, Condition::Kind::Scene, false},
    {"step", nullptr, Condition::Kind::Step, true},
    {"drag", nullptr, Condition::Kind::Drag, true},
    {"touch", "on", Condition::Kind::TouchOn, false},
    {"touch", "off", Condition::Kind::TouchOff, false},
    {"visible", nullptr, Condition::Kind::Visible, false},
    {"hidden", nullptr, Condition::Kind::Hidden, false},
    {"level", nullptr, Condition::Kind::Level, true},
};

// Only the scene's first child is looked at; null when there is none or it is not a KitchenScene.
const kit::KitchenScene* kitchenLayer(const eng::Scene* scene) {
    if (!scene || scene->children().empty()) return nullptr;
    return dynamic_cast<const kit::KitchenScene*>(scene->children().front().get());
}

// Depth first, with a node's own listener before those of its children, so the touch conditions
// depend on the order of children when several nodes have listeners.
const eng::TouchListener* firstListener(const eng::Node& node) {
    if (const eng::TouchListener* own = node.touchListener()) return own;
    for (const auto& child : node.children()) {
        if (const eng::TouchListener* found = firstListener(*child)) return found;
    }
    return nullptr;
}

// Shown when it and everything above it is visible.
bool shown(const eng::Node& node) {
    for (const eng::Node* n = &node; n; n = n->parent()) {
        if (!n->visible()) return false;
    }
    return true;
}

}  // namespace

bool parseCondition(const std::vector<std::string>& words, Condition& out, std::string& error) {
    if (words.size() != 2) {
        error = "a condition is two words (scene NAME, step N, touch on, ...)";
        return false;
    }
    for (const ConditionForm& form : kForms) {
        if (words[0] != form.word) continue;
        // The same first word can have several rows: `touch off` passes over the `on` row and
        // matches the next. `touch maybe` matches neither and ends as an unknown condition.
        if (form.second && words[1] != form.second) continue;
        // Built aside, so `out` is unchanged when the number cannot be read.
        Condition condition{form.kind, {}, 0};
        if (form.takesNumber) {
            if (!parseInteger(words[1], condition.value)) {
                error = "'" + words[0] + "' needs a whole number, not '" + words[1] + "'";
                return false;
            }
        } else if (!form.second) {
            condition.name = words[1];
        }
        out = std::move(condition);
        return true;
    }
    error = "unknown condition '" + words[0] + " " + words[1] + "'";
    return false;
}

// Without a running scene, only `hidden` and `level` can hold.
bool conditionHolds(const Condition& condition, const eng::Stage& stage) {
    const eng::Scene* scene = stage.runningScene();
    switch (condition.kind) {
        case Condition::Kind::Scene:
            return scene && scene->name() == condition.name;
        case Condition::Kind::Step: {
            const kit::KitchenScene* kitchen = kitchenLayer(scene);
            return kitchen && kitchen->stepIndex == condition.value;
        }
        case Condition::Kind::Drag: {
            const kit::KitchenScene* kitchen = kitchenLayer(scene);
            return kitchen && kitchen->dragMode == condition.value;
        }
        case Condition::Kind::TouchOn:
        case Condition::Kind::TouchOff: {
            const eng::TouchListener* listener = scene ? firstListener(*scene) : nullptr;
            // With no listener neither `touch on` nor `touch off` holds, so one is not simply the
            // opposite of the other.
            if (!listener) return false;
            return listener->enabled() == (condition.kind == Condition::Kind::TouchOn);
        }
        case Condition::Kind::Visible:
        case Condition::Kind::Hidden: {
            // The name picks one node through findByName, and a hidden parent is enough to make
            // that node count as hidden.
            const eng::Node* node = scene ? scene->findByName(condition.name) : nullptr;
            // A missing node is not shown, so `hidden` holds for it.
            const bool isShown = node && shown(*node);
            return isShown == (condition.kind == Condition::Kind::Visible);
        }
        case Condition::Kind::Level:
            // The level is a global, not part of the scene, so it is compared whatever scene is
            // running.
            return Level_Index == condition.value;
    }
    return false;
}

}  // namespace script
