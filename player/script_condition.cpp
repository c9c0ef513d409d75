/*
 * Reads the condition of an `until` line and tests it against the running game. Parsing matches
 * two words against a table of forms and fills a Condition; testing takes a fresh probe of the
 * stage on each call, so nothing is remembered between calls.
 */
#include "player/script_condition.h"

#include <optional>

#include "kit/game_probe.h"
#include "player/script_text.h"

namespace script {
namespace {

struct ConditionForm {
    const char* word;
    const char* second;  // a fixed second word, or null when it is a name or a number
    Condition::Kind kind;
    // When set, the second word is read into `value`. Otherwise it becomes `name`, unless `second`
    // already fixes it.
    bool takesNumber;
};

// Rows are tried from the top. A first word may have several rows if each fixes a different second
// word, as `touch` does.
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
        // `touch off` passes over the `on` row and matches the next one; `touch up` matches
        // neither and ends as an unknown condition.
        if (form.second && words[1] != form.second) continue;
        Condition condition{form.kind, {}, 0};
        if (form.takesNumber) {
            // A bad number fails at once instead of trying further rows, so `step two` gets a
            // message about the number. `out` is written only on success.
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

bool conditionHolds(const Condition& condition, const eng::Stage& stage) {
    const kit::GameProbe probe(stage);
    switch (condition.kind) {
        case Condition::Kind::Scene:
            return probe.sceneName() == condition.name;
        case Condition::Kind::Step: {
            const std::optional<kit::KitchenReading> kitchen = probe.kitchen();
            // Without a kitchen reading there is no step to compare, so the condition does not
            // hold.
            return kitchen && kitchen->step == condition.value;
        }
        case Condition::Kind::Drag: {
            const std::optional<kit::KitchenReading> kitchen = probe.kitchen();
            return kitchen && kitchen->drag == condition.value;
        }
        case Condition::Kind::TouchOn:
        case Condition::Kind::TouchOff: {
            const std::optional<bool> on = probe.touchOn();
            // When the probe cannot tell, neither `touch on` nor `touch off` holds, so the one is
            // not simply the opposite of the other.
            return on && *on == (condition.kind == Condition::Kind::TouchOn);
        }
        case Condition::Kind::Visible:
        case Condition::Kind::Hidden: {
            const eng::Node* node = probe.node(condition.name);
            // A missing node is not shown, so `hidden` holds for it.
            const bool isShown = node && shown(*node);
            // For `hidden` the right side is false, so this holds exactly when the node is not
            // shown.
            return isShown == (condition.kind == Condition::Kind::Visible);
        }
        case Condition::Kind::Level:
            return probe.level() == condition.value;
    }
    return false;
}

}  // namespace script
