#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "assembly/plate_table.h"
#include "engine/render_texture.h"
#include "tests/assembly/assembly_fixture.h"

// The plate of whichever dish the scene is, through the dishes' own tables.
inline std::vector<assembly::PlatePiece> plateOf(const AssemblyScene& scene, int puri = 0) {
    if (auto* sev = dynamic_cast<const SevPuri*>(&scene))
        return assembly::piecesOf(*sev, assembly::kSevPuriPlate, puri);
    if (auto* pani = dynamic_cast<const PaniPuri*>(&scene))
        return assembly::piecesOf(*pani, assembly::kPaniPuriPlate, puri);
    return assembly::piecesOf(dynamic_cast<const DahiPuri&>(scene), assembly::kDahiPuriPlate, puri);
}

// Clears the shared course's bowls off the table and puts the puris, their toppings and the
// dish in their served places and scales, as the last topping leaves them.
inline void setOutPlate(AssemblyScene& scene) {
    auto design = [&scene](eng::Vec2 p) { return scene.GetPositionMin(p); };
    for (eng::Sprite* away :
         {scene.mixBowl, scene.mixBowlFront, scene.alooBowl, scene.alooBowlFront, scene.hintHand}) {
        away->stopAllActions();
        away->setPosition(design({-600, 260}));
    }
    scene.hintHand->setVisible(false);
    const bool sev = dynamic_cast<SevPuri*>(&scene) != nullptr;
    const eng::Vec2 rests[3] = {{450, 290}, {680, 320}, {575, sev ? 200.0f : 230.0f}};
    eng::Sprite* const puris[3] = {scene.puri1, scene.puri2, scene.puri3};
    for (int n = 0; n < 3; ++n) puris[n]->setPosition(design(rests[n]));
    scene.puriDish->setPosition(design({580, 250}));
    for (const assembly::PlatePiece& piece : plateOf(scene)) {
        piece.sprite->setVisible(true);
        piece.sprite->setScale(piece.servedScale * scene.minScale);
    }
    scene.stepIndex = Step::kNone;
}

// An assembly scene whose plate is set out as the last topping leaves it, so that eating can
// be reached without playing every course first.
class EatingTest : public AssemblyTest {
  protected:
    // Waits for the opening break to end, then sets the plate out.
    void servePlate() {
        ASSERT_TRUE(untilStep(Step::kPourPotato));
        setOutPlate(*scene);
    }

    eng::Sprite* puri(int n) const {
        eng::Sprite* const puris[] = {scene->puri1, scene->puri2, scene->puri3};
        return puris[n - 1];
    }

    int flag(int n) const {
        const int flags[] = {scene->eatenPuri1, scene->eatenPuri2, scene->eatenPuri3};
        return flags[n - 1];
    }

    // The point on the puris nearest to `target` (window coordinates): a bite there reaches
    // a bite spot at `target`, whatever the pictures' sizes.
    eng::Vec2 onPuriNear(eng::Vec2 target) const {
        eng::Vec2 best = target;
        float bestDistance = -1;
        for (int n = 1; n <= 3; ++n) {
            const eng::Rect box = puri(n)->boundingBox();
            const eng::Vec2 p{std::clamp(target.x, box.minX() + 1, box.maxX() - 1),
                              std::clamp(target.y, box.minY() + 1, box.maxY() - 1)};
            const float d = std::max(std::abs(p.x - target.x), std::abs(p.y - target.y));
            if (bestDistance < 0 || d < bestDistance) best = p, bestDistance = d;
        }
        return best;
    }

    // Bites at the spot numbered `spot`.
    void biteSpot(std::size_t spot) { tap(onPuriNear(scene->biteSpots[spot]->position())); }

    int bitten() const {
        return static_cast<int>(std::count_if(scene->biteSpots.begin(), scene->biteSpots.end(),
                                              [](eng::Sprite* s) { return s->tag() == 2; }));
    }
    std::size_t eatSounds() const { return trace.where("sound", {{"file", "eat 2.mp3"}}).count(); }
    std::size_t captures() const { return trace.where("capture").count(); }
};
