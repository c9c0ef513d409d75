/*
 * Shows the task board for the current step, with its text, sounds and speech, while touches are
 * off. Two action sequences run side by side, one on the dimming node and one on the board; the
 * board's ends by turning touches on and calling the follow-up.
 */
#include "engine/actions.h"
#include "kit/kitchen_scene.h"

namespace kit {

namespace {
constexpr double kBoardGrow = 0.7;
constexpr double kBoardShown = 3.0;
constexpr const char* kOpenSound = "pop_up_open.mp3";
constexpr const char* kCloseSound = "pop_up_close.mp3";
// The text is said as soon as the opening whoosh is over, and is done before the closing one.
constexpr double kSpeakAfterOpening = 0.4;
}  // namespace

void KitchenScene::InstructionCall() {
    Instruction instruction;
    // A step without an instruction leaves touches as they are and calls no follow-up.
    if (!instructionFor(stepIndex, instruction)) return;

    TouchEnable(false);
    taskLabel->setText(instruction.text);
    fitTaskText();
    // The delayed form lets the step's own animation settle before the board opens.
    const double wait = instruction.delayed ? 0.8 : 0.0;
    // The board takes 0.7 + 3.0 + 0.7 = 4.4 seconds, which the delayed dim matches; the undelayed
    // one stays 0.6 longer. A change to the board's timings has to be repeated here.
    if (instruction.delayed)
        taskDim->runAction(
            eng::sequence(eng::delay(wait), eng::show(), eng::delay(4.4), eng::hide()));
    else
        taskDim->runAction(eng::sequence(eng::show(), eng::delay(5), eng::hide()));

    std::vector<eng::ActionPtr> board;
    board.push_back(eng::call([this] { TouchEnable(false); }));
    if (wait > 0) board.push_back(eng::delay(wait));
    board.push_back(eng::call([this] { CallSound(kOpenSound); }));
    board.push_back(eng::show());
    // `instruction` is gone by the time the action runs, so the pointer is captured by itself; the
    // characters it points to must outlive the board.
    const char* speech = instruction.speech;
    auto say = [this, speech] {
        if (speech) CallSpeech(speech);
    };
    // The spawn lasts as long as its longer part, 0.7 seconds. Speech starts at 0.4, which leaves
    // 0.3 + 3.0 = 3.3 seconds before the closing sound.
    board.push_back(eng::spawn(eng::scaleTo(kBoardGrow, minScale),
                               eng::sequence(eng::delay(kSpeakAfterOpening), eng::call(say))));
    board.push_back(eng::delay(kBoardShown));
    board.push_back(eng::call([this] { CallSound(kCloseSound); }));
    board.push_back(eng::scaleTo(kBoardGrow, 0.0f));
    // Comes before the follow-up, so that a follow-up which turns touches off has the last word.
    board.push_back(eng::call([this] { TouchEnable(true); }));
    if (instruction.delayed)
        board.push_back(eng::call([this] { InstructionCallAfter(); }));
    else
        board.push_back(eng::call([this] { Eat_Puri(); }));
    taskBoard->runAction(eng::sequence(std::move(board)));
}

}  // namespace kit
