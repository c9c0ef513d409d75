#pragma once

#include <cstddef>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

namespace eng {
class Scene;
class Stage;
}  // namespace eng

namespace kit {

// The steps a picture is shown in are named by stepIndex values; two more name the scene's
// first frame, before any step is offered, and its end.
inline constexpr int kSceneStart = -1;
inline constexpr int kSceneEnd = -2;
// From this "step", a picture is never shown: drawn only at no opacity, it gives an invisible
// sprite its size (a drop target, the drag probe). It is measured with the rest, never decoded.
inline constexpr int kNeverShown = -3;

// A picture of a scene's inventory and the stretch of the scene that shows it: from the step
// it first shows in to the last, both included. A picture shown for the whole scene gives only
// its file.
struct ScenePicture {
    const char* file;
    int from = kSceneStart;
    int until = kSceneEnd;
};

// A scene's pictures with the order in which its steps are played. While the scene runs, the
// pictures of the step reached and of the next are decoded ahead and kept on the GPU, and
// those of the steps passed are let go of. A step the order does not list moves nothing.
struct ScenePictures {
    std::vector<int> playOrder;
    std::vector<ScenePicture> pictures;

    // The rows of `rows` added; a row for a picture already listed replaces its row, so a
    // scene can tell when it shows a picture of the shared frame.
    ScenePictures& add(std::initializer_list<ScenePicture> rows);
    template <std::size_t N>
    ScenePictures& add(const ScenePicture (&rows)[N]) {
        for (const ScenePicture& row : rows) add({row});
        return *this;
    }
    std::vector<std::string> files() const;
};

// Every scene switch hands over the next scene's pictures: the rest of the outgoing scene's
// pictures are let go of before anything of the next is decoded, and what both show stays
// as it is (decoded, on the GPU).
void keepOnlyPicturesOf(const ScenePictures& next);
// From now on `scene` (the scene just built, which runs from the next frame) is followed
// through `pictures`: the pictures of its opening and first step are wanted soon, and each
// step reached moves them on. They wait for the scene's first frame, which decodes what it
// shows itself.
void followScenePictures(const ScenePictures& pictures, const std::shared_ptr<eng::Scene>& scene);
// The pictures of `files` decoded at once, on the helper threads: a first scene's, while the
// window opens.
void decodePicturesNow(const std::vector<std::string>& files);
// Moves the followed scene's pictures on with its steps, after every frame and touch on
// `stage`. The shell starts it once per stage, at launch.
void watchScenePictures(eng::Stage& stage);

}  // namespace kit
