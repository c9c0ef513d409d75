#include "assembly/bite_eating.h"

#include <algorithm>
#include <string>

#include "assembly/assembly_scene.h"
#include "assembly/dish_values.h"
#include "assembly/eating.h"
#include "engine/engine.h"
#include "engine/render_texture.h"
#include "engine/trace.h"

namespace assembly {

int spotReachedBy(const std::vector<eng::Sprite*>& spots, const eng::Rect& bite) {
    for (std::size_t i = 0; i < spots.size(); ++i) {
        if (spots[i]->tag() == kUnbitten && spots[i]->boundingBox().intersects(bite))
            return static_cast<int>(i);
    }
    return -1;
}

bool allBitten(const std::vector<eng::Sprite*>& spots) {
    return std::all_of(spots.begin(), spots.end(),
                       [](const eng::Sprite* spot) { return spot->tag() == kBitten; });
}

}  // namespace assembly

// Each spot lies on its puri as the puri's toppings do: the served puri's point stretched with
// the window, the spot's offset from it scaled as the puri is, so that it stays on the puri at
// every window shape.
void AssemblyScene::buildBiteSpots() {
    const assembly::DishValues& values = dish();
    for (std::size_t i = 0; i < values.biteSpotCount; ++i) {
        const assembly::BiteSpot& row = values.biteSpots[i];
        const eng::Vec2 puri = values.puriServed[row.puri - 1];
        const eng::Vec2 at = GetPositionMin(puri) + (row.at - puri) * minScale;
        eng::Sprite* spot =
            makeSprite("biteSpots[" + std::to_string(i) + "]", "Eat.png", at, minScale, -100);
        spot->setTag(assembly::kUnbitten);
        biteSpots.push_back(spot);
    }
}

void AssemblyScene::CaptureState() {
    eatCanvas->setVisible(true);
    eatCanvas->setPosition(winSize.width * 0.5f, winSize.height * 0.5f);
    eatCanvas->clear(eng::kTransparent);
    for (eng::Sprite* backdrop : {background, table, puriDish}) eatCanvas->draw(*backdrop);
    // Every sprite on the puris goes into the picture and hides, toppings included, so none
    // shows through a bite or vanishes under the picture; the table and the dish stay real,
    // so a bite uncovers the plate beneath.
    const std::vector<assembly::PlatePiece> plate = plateOf(0);
    for (const assembly::PlatePiece& piece : plate) eatCanvas->draw(*piece.sprite);
    for (const assembly::PlatePiece& piece : plate) piece.sprite->setVisible(false);
    eng::trace().emit(eng::TraceEvent("capture"));
}

void AssemblyScene::drawBrush() {
    eatCanvas->erase(*biteBrush);
}

void AssemblyScene::eatByBite() {
    // Once every spot is bitten only the eat-again button answers, even after a miss.
    if (assembly::allBitten(biteSpots)) {
        biteAgain();
        return;
    }
    if (!touched(puri1) && !touched(puri2) && !touched(puri3)) return;
    CallSound(assembly::kEatSound);
    biteBrush->setPosition(touchPoint);
    drawBrush();
    const int spot = assembly::spotReachedBy(biteSpots, biteBrush->boundingBox());
    if (spot < 0) return;
    biteSpots[spot]->setTag(assembly::kBitten);
    eng::trace().emit(eng::TraceEvent("bite").integer("spot", spot));
    if (!assembly::allBitten(biteSpots)) return;
    bringEatAgainButton();
    eatCanvas->setVisible(false);
    for (const assembly::PlatePiece& piece : plateOf(0)) piece.sprite->setVisible(true);
    stepIndex = assembly::Step::kAllBitten;
}

void AssemblyScene::biteAgain() {
    stepIndex = assembly::Step::kBite;
    if (!touched(eatAgainButton)) return;
    menuOpen = 1;
    MenuAnimation();
    parkEatAgainButton();
    for (eng::Sprite* spot : biteSpots) spot->setTag(assembly::kUnbitten);
    CaptureState();
}
