#include "kit/scene_pictures.h"

#include <algorithm>
#include <cstring>
#include <optional>

#include "engine/engine.h"
#include "kit/game_probe.h"

namespace kit {
namespace {

// The scene followed and how far it has got: 0 is its opening, n the n-th step of its play
// order.
struct Followed {
    ScenePictures pictures;
    std::weak_ptr<eng::Scene> scene;
    std::size_t reached = 0;
};

Followed& followed() {
    static Followed scene;
    return scene;
}

// Where `step` lies in `order`: 0 for the opening, the end past the last step; `unlisted` for
// a step the order does not name.
std::size_t placeOf(const std::vector<int>& order, int step, std::size_t unlisted) {
    if (step == kSceneStart) return 0;
    if (step == kSceneEnd) return order.size() + 1;
    const auto it = std::find(order.begin(), order.end(), step);
    return it == order.end() ? unlisted : static_cast<std::size_t>(it - order.begin()) + 1;
}

// The pictures of the step reached and of the next are wanted, soonest first; those of the
// steps passed go. A row naming a step the order lacks is shown from the opening to the end.
void moveOn(const Followed& scene) {
    const std::vector<int>& order = scene.pictures.playOrder;
    const std::size_t end = order.size() + 1;
    std::vector<const ScenePicture*> soon;
    std::vector<std::string> passed;
    for (const ScenePicture& row : scene.pictures.pictures) {
        if (row.from == kNeverShown) continue;
        if (placeOf(order, row.until, end) < scene.reached) {
            passed.push_back(row.file);
        } else if (placeOf(order, row.from, 0) <= scene.reached + 1) {
            soon.push_back(&row);
        }
    }
    std::stable_sort(soon.begin(), soon.end(), [&](const ScenePicture* a, const ScenePicture* b) {
        return placeOf(order, a->from, 0) < placeOf(order, b->from, 0);
    });
    std::vector<std::string> files;
    files.reserve(soon.size());
    for (const ScenePicture* row : soon) files.push_back(row->file);
    eng::textures().release(passed);
    eng::pictureFeed().want(files);
}

void check(const eng::Stage& stage) {
    Followed& scene = followed();
    const std::shared_ptr<eng::Scene> followedScene = scene.scene.lock();
    if (!followedScene || stage.runningScene() != followedScene.get()) return;
    const std::optional<KitchenReading> kitchen = GameProbe(stage).kitchen();
    if (!kitchen) return;
    const std::size_t place = placeOf(scene.pictures.playOrder, kitchen->step, 0);
    if (place <= scene.reached) return;
    scene.reached = place;
    moveOn(scene);
}

}  // namespace

ScenePictures& ScenePictures::add(std::initializer_list<ScenePicture> rows) {
    for (const ScenePicture& row : rows) {
        auto same = std::find_if(pictures.begin(), pictures.end(), [&](const ScenePicture& p) {
            return std::strcmp(p.file, row.file) == 0;
        });
        if (same == pictures.end()) {
            pictures.push_back(row);
        } else {
            *same = row;
        }
    }
    return *this;
}

std::vector<std::string> ScenePictures::files() const {
    std::vector<std::string> out;
    out.reserve(pictures.size());
    for (const ScenePicture& row : pictures) out.push_back(row.file);
    return out;
}

void keepOnlyPicturesOf(const ScenePictures& next) {
    eng::textures().keepOnly(next.files());
}

void followScenePictures(const ScenePictures& pictures, const std::shared_ptr<eng::Scene>& scene) {
    Followed& followedScene = followed();
    followedScene = {pictures, scene, 0};
    moveOn(followedScene);
}

void decodePicturesNow(const std::vector<std::string>& files) {
    eng::textures().preload(files);
    eng::pictureFeed().want(files, true);
}

void watchScenePictures(eng::Stage& stage) {
    stage.addObserver([&stage] { check(stage); });
}

}  // namespace kit
