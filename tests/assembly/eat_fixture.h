#pragma once

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "engine/render_texture.h"
#include "tests/assembly/assembly_fixture.h"

// A sprite of the served plate and the scale (times minScale) it is served at.
struct PlatePiece {
    eng::Sprite* sprite;
    float servedScale;
};

// What each dish serves: every kind of piece, by the name of the one on puri 1, 2 and 3
// ("puriOnion" + n), with its served scale, kind by kind in the order they are drawn.
struct PlateKind {
    const char* name;
    float servedScale;
};

inline const std::map<std::string, std::vector<PlateKind>> kPlates = {
    {"SevPuri",
     {{"puri", 1.0f},
      {"puriMasala", 1.0f},
      {"puriOnion", 1.0f},
      {"puriTomato", 1.0f},
      {"puriImli", 0.8f},
      {"puriGarlic", 0.8f},
      {"puriGreen", 0.8f},
      {"puriSev", 1.0f},
      {"puriBhaji", 1.0f}}},
    {"PaniPuri", {{"puri", 0.75f}, {"puriOnion", 1.0f}, {"puriBhaji", 1.0f}}},
    {"DahiPuri", {{"puri", 0.75f}, {"puriDahi", 0.7f}, {"puriSev", 1.0f}, {"puriBhaji", 1.0f}}},
};

// The pieces on puri number `puri` (1..3), or on all three (0), kind by kind.
inline std::vector<PlatePiece> plateOf(const AssemblyScene& scene, int puri = 0) {
    std::vector<PlatePiece> pieces;
    for (const PlateKind& kind : kPlates.at(scene.className()))
        for (int n = 1; n <= 3; ++n) {
            if (puri != 0 && puri != n) continue;
            const std::string name = kind.name + std::to_string(n);
            auto* sprite = dynamic_cast<eng::Sprite*>(scene.findByName(name));
            EXPECT_NE(sprite, nullptr) << name;
            if (sprite) pieces.push_back({sprite, kind.servedScale});
        }
    return pieces;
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
    for (const PlatePiece& piece : plateOf(scene)) {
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
