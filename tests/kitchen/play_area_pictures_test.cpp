/*
 * Plays the kitchen scene from its opening to the salt step and checks which pictures hold decoded
 * pixels along the way. The fixture starts the scene, hooks the picture watcher to the stage and
 * follows the scene's inventory. From then on each frame the runner plays can bring pictures in or
 * let them go. Decoding runs on helper threads, so a picture that is meant to come ahead is waited
 * for, while one that must be absent is checked at once.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <thread>

#include "kit/scene_pictures.h"
#include "kitchen_fixture.h"

namespace {

// The kitchen followed through its inventory as the game follows it, decoding for no view.
class PlayAreaPictures : public KitchenTest {
  protected:
    // The order matters: start() makes the engine and runs the scene, and both calls after it need
    // that stage and its running scene.
    void startFollowed() {
        start(harness::kDesignWindow, kit::kSevPuri);
        kit::watchScenePictures(engine->stage());
        kit::followScenePictures(PlayArea::pictures(),
                                 std::static_pointer_cast<eng::Scene>(
                                     engine->stage().runningScene()->shared_from_this()));
    }
    // False both when the look-ahead finds no picture and when it finds one without pixels.
    bool decoded(const char* file) const {
        const auto picture = engine->textures().lookAhead(file);
        return picture && picture->hasPixels();
    }
    // Frames until `done` holds, however long the helper threads take (ten seconds at most).
    bool framesUntil(const std::function<bool()>& done) {
        // Real time, not the game's ticks, because the helper threads run by the wall clock.
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done() && std::chrono::steady_clock::now() < giveUp) {
            runner->frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // Asked once more, so that a result brought by the very last frame still counts.
        return done();
    }
};

TEST_F(PlayAreaPictures, TheNextStepsPicturesComeAheadAndThosePassedGo) {
    startFollowed();
    runner->frame();
    EXPECT_TRUE(decoded("Loddig_bg.png")) << "the first frame shows the overlay";
    EXPECT_TRUE(decoded("Title.png"));
    EXPECT_EQ(engine->pictureFeed().counts().forFrames, 2u)
        << "the opaque overlay hides the rest of the first frame";
    EXPECT_TRUE(framesUntil([&] { return decoded("Flour.png"); }))
        << "the flour bag beneath it comes during the opening";
    EXPECT_FALSE(decoded("BG_CompleteQuestion.png")) << "the first task is two steps away";
    EXPECT_FALSE(decoded("Flour2.png")) << "the empty bag is three steps away";

    toLineUpButton();
    EXPECT_TRUE(framesUntil([&] { return decoded("BG_CompleteQuestion.png"); }))
        << "the next step's pictures come ahead";
    EXPECT_FALSE(decoded("Loddig_bg.png")) << "the overlay is shown at the opening only";

    tapNode("nextButtonStill");
    untilOffered(Step::kFlour);
    drag("flourBag", "dropZone");
    untilOffered(Step::kSalt);
    EXPECT_FALSE(decoded("Flour.png")) << "the full bag is never shown after the flour";
    EXPECT_TRUE(decoded("Flour2.png"));
    EXPECT_TRUE(decoded("BG_1.png")) << "the wall stays for the whole scene";
}

}  // namespace
