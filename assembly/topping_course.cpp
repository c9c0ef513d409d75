/*
 * Carries out the single steps of a topping course on behalf of the templates in the header, which
 * pick the sprites from a dish's table. A drop begins with openToppingStep, which sets stepIndex;
 * a touch on the bowl leads to pickToppingUp, and the end of the drag to dropTopping. That last
 * one closes the step, and its `after` actions open the next drop or celebrate. The two bowl
 * methods slide a bowl in and out.
 */
#include "assembly/topping_course.h"

#include <utility>

using namespace assembly;

void AssemblyScene::openToppingStep(int step, int drop) {
    stepIndex = step;
    hintHand->setVisible(true);
    loopHint(kToppingHintStart, kToppingDrops[drop].hintTarget, 0.7, 1.1);
}

void AssemblyScene::pickToppingUp(int step, int drop, eng::Sprite* piece, eng::Sprite* contents) {
    pickUp(step);
    piece->setVisible(true);
    contents->runAction(eng::scaleTo(0.3, kToppingDrops[drop].contentsScale));
}

void AssemblyScene::dropTopping(eng::Sprite* piece, eng::Vec2 setDown, eng::Sprite* onPuri,
                                std::vector<eng::ActionPtr> after) {
    // With both at kNone neither touches nor drags find a drop while the piece is being set down.
    stepIndex = Step::kNone;
    dragMode = Step::kNone;
    putOnPuri(piece, setDown, kToppingPieceHome, std::move(after));
    onPuri->setVisible(true);
}

void AssemblyScene::bringToppingBowl(eng::Sprite* bowl, eng::Sprite* front, eng::Sprite* contents,
                                     double wait, eng::Vec2 rest, std::function<void()> then) {
    // Back to full size, since three pick-ups shrink it to 0.7.
    if (contents) contents->setScale(1);
    // From beyond the left edge, at the height it will rest at.
    const eng::Vec2 start = GetPositionMin({-600, rest.y});
    bowl->setPosition(start);
    if (front) front->setPosition(start);
    for (eng::Sprite* layer : {bowl, front}) {
        if (!layer) continue;
        std::vector<eng::ActionPtr> steps;
        steps.push_back(eng::delay(wait));
        steps.push_back(eng::moveTo(1.5, GetPositionMin(rest)));
        // `then` hangs on one layer only, the front if there is one, so it runs once although two
        // layers move.
        const bool last = layer == front || !front;
        if (last && then) steps.push_back(eng::call(then));
        layer->runAction(eng::sequence(std::move(steps)));
    }
}

void AssemblyScene::sendToppingBowlAway(eng::Sprite* bowl, eng::Sprite* front, eng::Vec2 to,
                                        double seconds, double wait, std::function<void()> then) {
    for (eng::Sprite* layer : {bowl, front}) {
        if (!layer) continue;
        std::vector<eng::ActionPtr> steps;
        if (wait > 0) steps.push_back(eng::delay(wait));
        steps.push_back(eng::moveTo(seconds, GetPositionMin(to)));
        const bool last = layer == front || !front;
        if (last && then) steps.push_back(eng::call(then));
        layer->runAction(eng::sequence(std::move(steps)));
    }
}

void AssemblyScene::Bhaji_Tool_Hide() {
    sendToppingBowlAway(bhajiBowl, bhajiBowlFront, kToppingBowlAway, 1, 0,
                        [this] { InstructionCall(); });
    // Set at once, while the bowl still needs its second to leave; InstructionCall follows when it
    // is gone.
    stepIndex = Step::kBite;
}
