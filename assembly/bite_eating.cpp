#include "assembly/bite_eating.h"

#include <algorithm>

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

void AssemblyScene::placeBiteSpots() {
    // A spot keeps its place on the nearest puri, scaled as the puri is: where the window
    // stretches the table's places more across than it scales the puris (a very wide
    // window), a spot placed by the table alone would lie beside its puri, out of a bite's
    // reach.
    const eng::Sprite* puris[] = {puri1, puri2, puri3};
    for (std::size_t i = 0; i < biteSpots.size(); ++i) {
        const eng::Vec2 spot = dish().biteSpots[i];
        const eng::Sprite* nearest = nullptr;
        eng::Vec2 fromNearest;
        for (const eng::Sprite* puri : puris) {
            // The puris stand at stretched design places.
            const eng::Vec2 from =
                spot - eng::Vec2{puri->position().x / scaleX, puri->position().y / scaleY};
            if (nearest && from.x * from.x + from.y * from.y >=
                               fromNearest.x * fromNearest.x + fromNearest.y * fromNearest.y) {
                continue;
            }
            nearest = puri;
            fromNearest = from;
        }
        biteSpots[i]->setPosition(nearest->position() + fromNearest * minScale);
    }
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
