// The pack with pictures taken away: each missing picture keeps the size the manifest gives
// it, so every course of the game still plays to its end.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <iterator>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "app/game_application.h"
#include "app/game_scenes.h"
#include "engine/asset_manifest.h"
#include "engine/engine.h"
#include "engine/platform/headless/headless_platform.h"
#include "engine/platform/headless/headless_view.h"
#include "engine/platform/sdl/sdl_backends.h"
#include "engine/platform/sdl/sdl_media.h"
#include "player/script_include.h"
#include "player/script_runner.h"
#include "tests/support/trace_reader.h"

namespace {

namespace fs = std::filesystem;

const std::string kPack = CHAAT_SOURCE_DIR "/assets";
const std::string kStretches = CHAAT_SOURCE_DIR "/scripts/stretches/";

// A dish's course from launch to its plate eaten, the quickest way, and the whole play-through
// for what only the second plates use.
struct Course {
    const char* name;
    const char* folder;  // where its includes are found
    const char* text;
};
void PrintTo(const Course& c, std::ostream* out) {
    *out << c.name;
}

const Course kCourses[] = {
    {"PaniPuri", kStretches.c_str(),
     "include pani_puri_to_tap_to_eat.script\ninclude eat_by_tap.script\n"},
    {"DahiPuri", kStretches.c_str(),
     "include dahi_puri_to_tap_to_eat.script\ninclude eat_by_tap.script\n"
     "include music_twice.script\n"},
    {"SevPuri", kStretches.c_str(),
     "include kitchen_to_sev_puri.script\ninclude filling.script\n"
     "include sev_puri_toppings.script\ninclude eat_bites_sev_puri.script\n"},
    {"PaniPuriTwice", CHAAT_SOURCE_DIR "/scripts/", "include pani_puri.script\n"},
};

std::set<std::string> packPictures() {
    const std::optional<eng::AssetManifest> manifest = eng::readManifest(kPack + "/manifest.tsv");
    std::set<std::string> pictures;
    if (!manifest) return pictures;
    for (const eng::ManifestEntry& e : manifest->entries)
        if (e.kind == "png") pictures.insert(e.file);
    return pictures;
}

// The game's own decoders, each picture file decoded once for all the runs of a test (the
// runs differ only in the one picture that is gone). A scene switch decodes its pictures on
// several threads at once, so the pictures kept are guarded.
class DecodedOnce : public eng::Media {
  public:
    eng::Image decodeImage(const std::string& path) override {
        static std::mutex guard;
        static std::map<fs::path, eng::Image> pictures;
        std::error_code ec;
        const fs::path file = fs::canonical(path, ec);
        if (ec) return {};
        {
            const std::lock_guard<std::mutex> hold(guard);
            if (auto it = pictures.find(file); it != pictures.end()) return it->second;
        }
        eng::Image decoded = real_->decodeImage(file);
        const std::lock_guard<std::mutex> hold(guard);
        return pictures.emplace(file, std::move(decoded)).first->second;
    }
    eng::PictureFacts measurePicture(const std::string& path) override {
        return real_->measurePicture(path);
    }
    eng::Image decodeImageBytes(const std::vector<std::uint8_t>& bytes) override {
        return real_->decodeImageBytes(bytes);
    }
    bool decodesSound(const std::string& path) override { return real_->decodesSound(path); }
    eng::Size measureText(const std::string& font, float size, const std::string& text) override {
        return real_->measureText(font, size, text);
    }
    eng::Image renderText(const std::string& font, float size, const std::string& text,
                          eng::Color color) override {
        return real_->renderText(font, size, text, color);
    }

  private:
    std::unique_ptr<eng::Media> real_ = eng::createSdlMedia();
};

class MissingPictures : public ::testing::TestWithParam<Course> {
  protected:
    void TearDown() override {
        if (engine_) engine_->stage().reset();
        engine_.reset();
        ::unlink(settingsPath().c_str());
        if (!pack_.empty()) fs::remove_all(pack_);
    }

    static std::string settingsPath() {
        return "/tmp/chaat-missing-" + std::to_string(::getpid()) + ".settings";
    }

    // A copy of the pack, as links, without `missing`.
    std::string packWithout(const std::set<std::string>& missing) {
        if (!pack_.empty()) fs::remove_all(pack_);
        pack_ = fs::temp_directory_path() / ("chaat-missing-" + std::to_string(::getpid()));
        fs::create_directories(pack_);
        for (const auto& entry : fs::directory_iterator(kPack)) {
            const std::string name = entry.path().filename();
            if (!missing.count(name)) fs::create_symlink(entry.path(), pack_ / name);
        }
        return pack_.string();
    }

    // Plays `course` on the pack in `assetDir` from launch; the failing line, or empty.
    std::string play(const Course& course, const std::string& assetDir) {
        if (engine_) engine_->stage().reset();
        engine_.reset();
        trace = harness::Trace();
        eng::Engine::Options options;
        options.assetDir = assetDir;
        eng::Engine::Backends backends = eng::sdlBackends(settingsPath());
        backends.media = std::make_unique<DecodedOnce>();
        engine_ = std::make_unique<eng::Engine>(options, std::move(backends));
        engine_->setViewFactory(eng::headlessViews());
        registerGameScenes();
        engine_->trace().setSink([this](const std::string& line) { trace.add(line); });
        GameEntryPoint();
        gameApplication()->onLaunchFinished();
        const script::Script parsed =
            script::loadScript(std::string(course.folder) + "course.script", course.text);
        if (!parsed.ok()) return parsed.errorFile + ": " + parsed.error;
        eng::HeadlessPlatform platform;
        script::Runner runner(*engine_, *gameApplication(), platform, "");
        const script::RunResult result = runner.run(parsed);
        if (result.exitCode == 0) return {};
        return result.file + ":" + std::to_string(result.line) + ": " + result.error;
    }

    // The pack's pictures that a course shows with the whole pack.
    std::set<std::string> picturesOf(const Course& course) {
        EXPECT_EQ(play(course, kPack), "") << course.name;
        const std::set<std::string> pack = packPictures();
        std::set<std::string> shown;
        for (const std::string& file : trace.where("asset").values<std::string>("loaded"))
            if (pack.count(file)) shown.insert(file);
        return shown;
    }

    harness::Trace trace;

  private:
    std::unique_ptr<eng::Engine> engine_;
    fs::path pack_;
};

TEST_P(MissingPictures, WithEveryPictureGoneTheCourseStillPlaysToItsEnd) {
    EXPECT_EQ(play(GetParam(), packWithout(packPictures())), "");
    EXPECT_FALSE(trace.where("asset", {{"loaded", "Salt.png"}}).any());
    EXPECT_TRUE(trace.where("missing-asset", {{"file", "Salt.png"}}).any());
}

// Each picture of the pack taken away alone, in the first course that shows it: a hundred and
// fifty plays, left to the plain build. Under the sanitizers the same code runs with every
// picture gone (above) and in the soak.
TEST_P(MissingPictures, EachPictureGoneInTurnLeavesTheCourseToPlayToItsEnd) {
#ifdef CHAAT_SANITIZED
    GTEST_SKIP() << "a hundred and fifty plays, too slow under the sanitizers";
#endif
    std::set<std::string> earlier;
    for (const Course& course : kCourses) {
        if (std::string(course.name) == GetParam().name) break;
        const std::set<std::string> shown = picturesOf(course);
        earlier.insert(shown.begin(), shown.end());
    }
    const std::set<std::string> shown = picturesOf(GetParam());
    for (const std::string& picture : shown) {
        if (earlier.count(picture)) continue;
        SCOPED_TRACE("without " + picture);
        EXPECT_EQ(play(GetParam(), packWithout({picture})), "");
        EXPECT_TRUE(trace.where("missing-asset", {{"file", picture}}).any());
    }
    if (&GetParam() == &kCourses[std::size(kCourses) - 1]) {
        earlier.insert(shown.begin(), shown.end());
        EXPECT_EQ(earlier, packPictures()) << "the courses together show every picture";
    }
}

INSTANTIATE_TEST_SUITE_P(Courses, MissingPictures, ::testing::ValuesIn(kCourses),
                         [](const ::testing::TestParamInfo<Course>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
