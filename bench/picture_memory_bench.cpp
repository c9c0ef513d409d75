// Memory over a windowed play-through. The game's own program plays it in a window, and its
// peak resident memory is set beside that of a plain SDL program (bench/plain) showing the
// play-through's busiest frame, the one that shows the most picture bytes: `vs_plain`. The
// pictures the game holds (decoded pixels and GPU copies, counted while the same play-through
// runs in-process, decoding as for a window) are set beside those its frame shows (the
// pictures of its visible sprites, each counted once and whole, an overlay's hidden ones too):
// `pictures_vs_shown` where the pictures held peak, `worst_pictures_vs_shown` over all frames.
//
// The plain program leaves out text and particles, and sound: a window, the busiest frame's
// pictures loaded with IMG_Load, each a texture, its surface freed, all drawn blended. The
// game plays its script without the `shot` lines, as a person plays.
#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "bench/bench_game.h"
#include "bench/busiest_frame.h"
#include "engine/particle_system.h"
#include "engine/sprite.h"

namespace {

constexpr double kMiB = 1024.0 * 1024.0;

// The high-water mark of `pid`'s resident memory so far, in bytes; 0 once it has gone.
double residentPeakOf(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmHWM:", 0) == 0) return std::stod(line.substr(6)) * 1024.0;
    }
    return 0;
}

// The peak resident memory of a program run to its end, in bytes; 0 when it failed. Read from
// the program's own memory while it runs: the peak wait4 reports also counts this process's,
// which the child held between fork and exec.
double peakOfProgram(const std::vector<std::string>& argv) {
    const pid_t child = fork();
    if (child < 0) return 0;
    if (child == 0) {
        // Silent, whatever the machine's sound: the effects are decoded all the same.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        std::vector<char*> args;
        for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
        args.push_back(nullptr);
        execv(args[0], args.data());
        _exit(127);
    }
    double peak = 0;
    int status = 0;
    for (;;) {
        // Before the exec the mark is this process's; it starts afresh with the program.
        const double now = residentPeakOf(child);
        if (now > 0) peak = now;
        const pid_t ended = waitpid(child, &status, WNOHANG);
        if (ended == child) break;
        if (ended < 0) return 0;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return 0;
    return peak;
}

// What one frame of the running scene draws: the pictures it shows, with their quads.
class FrameLook {
  public:
    FrameLook(eng::Engine& engine, const eng::Stage& stage)
        : engine_(engine), size_(stage.windowSize()) {
        if (eng::Scene* scene = stage.runningScene()) {
            visit(*scene, stage.sceneToView(), 1.0f);
            countHeld(*scene);
        }
    }
    const BusiestFrame& frame() const { return frame_; }
    // The pictures' bytes held now: the texture cache's, what is being decoded, and those of
    // the running scene's sprites the cache has let go of (a switch's outgoing scene).
    double held() const { return held_; }

  private:
    void countHeld(const eng::Node& node) {
        if (node.content() == eng::Node::Content::Picture) {
            const eng::Texture* picture = static_cast<const eng::Sprite&>(node).texture().get();
            if (picture && !engine_.textures().holds(*picture) &&
                std::find(outside_.begin(), outside_.end(), picture) == outside_.end()) {
                outside_.push_back(picture);
                if (picture->hasPixels()) held_ += static_cast<double>(picture->byteSize());
                if (picture->backendHandle()) held_ += static_cast<double>(picture->byteSize());
            }
        }
        for (const eng::NodePtr& child : node.children()) countHeld(*child);
    }

    void visit(const eng::Node& node, const eng::Affine& parent, float parentAlpha) {
        if (!node.visible()) return;
        const eng::Affine world = node.nodeToParent().then(parent);
        const float alpha = parentAlpha * static_cast<float>(node.opacity()) / 255.0f;
        const std::vector<eng::Node*>& children = node.childrenInDrawOrder();
        std::size_t i = 0;
        for (; i < children.size() && children[i]->z() < 0; ++i) visit(*children[i], world, alpha);
        if (node.content() == eng::Node::Content::Picture) {
            add(static_cast<const eng::Sprite&>(node), world, alpha);
        }
        for (; i < children.size(); ++i) visit(*children[i], world, alpha);
    }

    // A picture of a visible sprite drawn at some opacity: the scene shows it, even where an
    // opaque picture above hides it for the moment (the opening's overlay), as a renderer
    // drawing every sprite would draw it.
    void add(const eng::Sprite& sprite, const eng::Affine& world, float alpha) {
        const eng::Texture* picture = sprite.texture().get();
        const auto opacity = static_cast<int>(std::clamp(alpha, 0.0f, 1.0f) * 255.0f + 0.5f);
        if (!picture || !picture->fromAssetFile() || opacity == 0) return;
        if (std::find(seen_.begin(), seen_.end(), picture) == seen_.end()) {
            seen_.push_back(picture);
            frame_.pictureBytes += picture->byteSize();
        }
        FramePicture p;
        p.path = engine_.assets().path(picture->name());
        const float w = static_cast<float>(picture->width());
        const float h = static_cast<float>(picture->height());
        const eng::Vec2 corners[4] = {{0, 0}, {w, 0}, {w, h}, {0, h}};
        for (int k = 0; k < 4; ++k) {
            const eng::Vec2 at = world.apply(corners[k]);
            p.x[k] = at.x;
            p.y[k] = size_.height - at.y;
        }
        p.alpha = static_cast<std::uint8_t>(opacity);
        frame_.pictures.push_back(p);
    }

    eng::Engine& engine_;
    eng::Size size_;
    BusiestFrame frame_;
    std::vector<const eng::Texture*> seen_;
    std::vector<const eng::Texture*> outside_;
    double held_ = 0;
};

// The play-through scripts without their `shot` lines, in a folder of their own: a person
// playing takes no pictures of the window, and each would hold a frame's copy for a moment.
class ScriptsWithoutShots {
  public:
    ScriptsWithoutShots()
        : dir_(std::filesystem::temp_directory_path() /
               ("chaat-noshots-" + std::to_string(::getpid()))) {
        const std::filesystem::path from = CHAAT_SOURCE_DIR "/scripts";
        for (const auto& entry : std::filesystem::recursive_directory_iterator(from)) {
            const std::filesystem::path to = dir_ / std::filesystem::relative(entry.path(), from);
            if (entry.is_directory()) {
                std::filesystem::create_directories(to);
                continue;
            }
            std::filesystem::create_directories(to.parent_path());
            std::ifstream in(entry.path());
            std::ofstream out(to);
            for (std::string line; std::getline(in, line);) {
                if (line.rfind("shot ", 0) != 0) out << line << "\n";
            }
        }
    }
    ~ScriptsWithoutShots() { std::filesystem::remove_all(dir_); }
    std::string path(const std::string& script) const { return (dir_ / script).string(); }

  private:
    std::filesystem::path dir_;
};

struct PictureWatch {
    BusiestFrame busiest;
    double heldPeak = 0, shownAtPeak = 0, worst = 0;
};

void PictureMemory(benchmark::State& state, const char* script) {
    const bool quick = std::getenv("CHAAT_BENCH_QUICK") != nullptr;
    const std::string played = quick ? "stretches/launch_to_kitchen_sev_puri.script" : script;
    const std::string frameFile = "/tmp/chaat-busiest-" + std::to_string(::getpid()) + ".txt";
    const std::string settings = "/tmp/chaat-memory-" + std::to_string(::getpid()) + ".settings";
    for (auto _ : state) {
        PictureWatch watch;
        {
            BenchGame game(BenchGame::Drawing::None);
            eng::Engine& engine = game.engine();
            game.stage().addObserver([&] {
                const FrameLook look(engine, game.stage());
                const eng::TextureCache::Held held = engine.textures().held();
                const double shown = static_cast<double>(look.frame().pictureBytes);
                const double heldNow =
                    look.held() + static_cast<double>(held.decoded + held.uploaded +
                                                      engine.pictureFeed().bytesInFlight());
                if (look.frame().pictureBytes > watch.busiest.pictureBytes)
                    watch.busiest = look.frame();
                if (shown > 0) watch.worst = std::max(watch.worst, heldNow / shown);
                if (heldNow > watch.heldPeak) {
                    watch.heldPeak = heldNow;
                    watch.shownAtPeak = shown;
                }
            });
            if (!game.play(played)) {
                state.SkipWithError("the play-through failed");
                return;
            }
            watch.busiest.width = static_cast<int>(game.stage().windowSize().width);
            watch.busiest.height = static_cast<int>(game.stage().windowSize().height);
        }
        if (!writeBusiestFrame(frameFile, watch.busiest)) {
            state.SkipWithError("cannot write the busiest frame");
            return;
        }
        const ScriptsWithoutShots scripts;
        const double gamePeak = peakOfProgram(
            {CHAAT_BINARY, "--script", scripts.path(played), "--fast", "--settings", settings});
        const double plainPeak = peakOfProgram({CHAAT_PLAIN_FRAME, frameFile});
        std::remove(frameFile.c_str());
        std::remove(settings.c_str());
        if (gamePeak <= 0 || plainPeak <= 0) {
            state.SkipWithError("a program did not run to its end (is there a display?)");
            return;
        }
        state.counters["game_peak_mib"] = gamePeak / kMiB;
        state.counters["plain_peak_mib"] = plainPeak / kMiB;
        state.counters["vs_plain"] = gamePeak / plainPeak;
        state.counters["busiest_frame_mib"] =
            static_cast<double>(watch.busiest.pictureBytes) / kMiB;
        state.counters["pictures_peak_mib"] = watch.heldPeak / kMiB;
        state.counters["pictures_vs_shown"] =
            watch.shownAtPeak > 0 ? watch.heldPeak / watch.shownAtPeak : 0;
        state.counters["worst_pictures_vs_shown"] = watch.worst;
    }
}

BENCHMARK_CAPTURE(PictureMemory, pani_puri, "pani_puri.script")
    ->Iterations(1)
    ->Repetitions(1)
    ->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(PictureMemory, dahi_puri, "dahi_puri.script")
    ->Iterations(1)
    ->Repetitions(1)
    ->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(PictureMemory, sev_puri, "sev_puri.script")
    ->Iterations(1)
    ->Repetitions(1)
    ->Unit(benchmark::kSecond);

}  // namespace
