// The desktop program: reads the flags, makes the platform (window or headless, sound, trace),
// launches the game as the platform would, then runs a person's loop or a script.
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "app/game_application.h"
#include "engine/engine.h"
#include "engine/platform/headless/headless_platform.h"
#include "engine/platform/headless/headless_view.h"
#include "engine/platform/sdl/sdl_audio.h"
#include "engine/platform/sdl/sdl_backends.h"
#include "engine/platform/sdl/sdl_settings_file.h"
#include "engine/platform/sdl/sdl_view.h"
#include "engine/recording_audio_backend.h"
#include "player/asset_check.h"
#include "player/command_line.h"
#include "player/prompt_exit.h"
#include "player/recorder.h"
#include "player/run_loop.h"
#include "player/script_include.h"
#include "player/script_parser.h"
#include "player/script_runner.h"
#include "player/soak.h"
#include "player/trace_file.h"
#include "player/window_platform.h"

namespace {

constexpr int kUsageError = 2;
constexpr int kPlatformError = 1;

// Pictures are decoded on helper threads and let go on the main one. With an arena per thread,
// and a threshold for memory of its own that grows with the largest block freed, glibc would
// keep what they held; one arena and a fixed threshold give a picture's memory back to the
// system when it goes.
void givePictureMemoryBack() {
#if defined(__GLIBC__)
    mallopt(M_ARENA_MAX, 1);
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
}

int fail(int code, const std::string& line) {
    std::cerr << "chaat-corner: " << line << "\n";
    return code;
}

std::string assetDirOf(const CommandLine& options) {
    return options.assetDir.empty() ? std::string(CHAAT_ASSET_DIR) : options.assetDir;
}

// Why the game cannot play from the asset folder: it is missing, or it cannot be read (every
// file in it would then be missing, and the menu empty).
std::optional<std::string> assetFolderProblem(const std::string& assetDir) {
    if (!std::filesystem::is_directory(assetDir)) return "no asset folder at '" + assetDir + "'";
    if (::access(assetDir.c_str(), R_OK | X_OK) != 0) {
        return "cannot read the asset folder '" + assetDir + "': " + std::strerror(errno);
    }
    return std::nullopt;
}

std::string settingsPathOf(const CommandLine& options) {
    return options.settingsPath.empty() ? eng::defaultSettingsPath() : options.settingsPath;
}

// Why the game will keep nothing in the settings file at `path`, said once on standard error;
// nothing when the settings are kept. The game plays on either way.
std::optional<std::string> settingsNotKept(const std::string& path) {
    std::optional<std::string> why = eng::whySettingsCannotBeKept(path);
    if (why)
        std::cerr << "chaat-corner: the settings are not kept in '" << path << "': " << *why
                  << "\n";
    return why;
}

// The view the game asks for at launch. A window (or an off-screen one for headless
// pictures) that cannot be made leaves its reason in `error` and a view that draws nothing,
// so the launch finishes and the program can say why it stops.
eng::ViewFactory viewFactory(const CommandLine& options, std::shared_ptr<std::string> error) {
    return [options, error,
            viewThatDrawsNothing = eng::headlessViews()](const eng::ViewRequest& request) {
        if (options.headless && options.shotsDir.empty()) return viewThatDrawsNothing(request);
        std::unique_ptr<eng::View> view =
            options.headless ? eng::createOffscreenView(request, error.get())
                             : eng::createWindowView(request, {options.fullscreen}, error.get());
        if (view) return view;
        if (error->empty()) *error = "cannot open a window";
        return viewThatDrawsNothing(request);
    };
}

std::unique_ptr<eng::AudioBackend> audioBackend(const CommandLine& options) {
    if (options.headless) return std::make_unique<eng::RecordingAudioBackend>();
    std::string error;
    if (auto mixer = eng::SdlMixerAudio::open(&error)) return mixer;
    std::cerr << "chaat-corner: playing without sound: " << error << "\n";
    return std::make_unique<eng::RecordingAudioBackend>();
}

bool hasShotLines(const script::Script& script) {
    return std::any_of(
        script.commands.begin(), script.commands.end(),
        [](const script::Command& c) { return c.kind == script::Command::Kind::Shot; });
}

// Random touches through every dish; the per-user settings are never touched.
int soak(const CommandLine& options) {
    SoakOptions soak;
    soak.assetDir = assetDirOf(options);
    if (const std::optional<std::string> problem = assetFolderProblem(soak.assetDir)) {
        return fail(kUsageError, *problem);
    }
    soak.scriptsDir = CHAAT_SCRIPT_DIR;
    soak.settingsPath = options.settingsPath.empty()
                            ? (std::filesystem::temp_directory_path() /
                               ("chaat-soak-" + std::to_string(::getpid()) + ".settings"))
                                  .string()
                            : options.settingsPath;
    soak.firstSeed = options.soakSeed;
    soak.runs = static_cast<int>(options.soakRuns);
    soak.events = static_cast<int>(options.soakEvents);
    if (!options.tracePath.empty()) {
        std::string error;
        soak.trace = openTraceFile(options.tracePath, error);
        if (!soak.trace) return fail(kUsageError, error);
    }
    if (!options.settingsPath.empty()) settingsNotKept(options.settingsPath);
    const int result = runSoak(soak, std::cout);
    if (options.settingsPath.empty()) std::filesystem::remove(soak.settingsPath);
    return result;
}

int play(const CommandLine& options) {
    std::string scriptText;
    bool tooLong = false;
    if (!options.scriptPath.empty() &&
        !script::readScriptText(options.scriptPath, script::kLongestScript, scriptText, tooLong)) {
        return fail(kUsageError,
                    tooLong ? "the script file '" + options.scriptPath + "' is longer than 64 MB"
                            : "cannot read the script file '" + options.scriptPath + "'");
    }
    const std::string assetDir = assetDirOf(options);
    if (const std::optional<std::string> problem = assetFolderProblem(assetDir)) {
        return fail(kUsageError, *problem);
    }
    if (!options.shotsDir.empty()) {
        std::error_code ec;
        std::filesystem::create_directories(options.shotsDir, ec);
        if (!std::filesystem::is_directory(options.shotsDir)) {
            return fail(kUsageError, "cannot make the picture folder '" + options.shotsDir + "'");
        }
    }
    std::ofstream recordFile;
    if (!options.recordPath.empty()) {
        recordFile.open(options.recordPath, std::ios::trunc);
        if (!recordFile) {
            return fail(kUsageError, "cannot write the record file '" + options.recordPath + "'");
        }
    }
    eng::Trace::Sink sink;
    if (!options.tracePath.empty()) {
        std::string error;
        sink = openTraceFile(options.tracePath, error);
        if (!sink) return fail(kUsageError, error);
    }

    const std::string settingsPath = settingsPathOf(options);
    const std::optional<std::string> notKept = settingsNotKept(settingsPath);
    // Headless without pictures to take, no view draws: pictures need only their sizes.
    const bool nothingDrawn = options.headless && options.shotsDir.empty();
    eng::Engine engine({assetDir, options.seed, options.windowSize, nothingDrawn},
                       eng::sdlBackends(settingsPath, audioBackend(options)));
    engine.trace().setSink(sink);
    if (notKept) {
        engine.trace().emit(
            eng::TraceEvent("settings-not-kept").str("file", settingsPath).str("why", *notKept));
    }
    auto viewError = std::make_shared<std::string>();
    engine.setViewFactory(viewFactory(options, viewError));
    eng::Stage& stage = engine.stage();

    const script::Script script = script::loadScript(options.scriptPath, scriptText);
    if (!script.ok()) {
        eng::TraceEvent event("script");
        event.integer("line", script.errorLine);
        if (!script.errorFile.empty()) event.str("file", script.errorFile);
        engine.trace().emit(event.str("error", script.error));
        const std::string file = script.errorFile.empty() ? options.scriptPath : script.errorFile;
        return fail(3, file + ":" + std::to_string(script.errorLine) + ": " + script.error);
    }

    GameEntryPoint();
    GameApplication& app = *gameApplication();
    app.onLaunchFinished();
    if (!viewError->empty()) return fail(kPlatformError, *viewError);

    std::unique_ptr<eng::Platform> platform;
    if (options.headless) {
        platform = std::make_unique<eng::HeadlessPlatform>();
    } else {
        platform = std::make_unique<WindowPlatform>(stage, !options.fast);
    }
    if (!options.scriptPath.empty()) {
        if (options.shotsDir.empty() && hasShotLines(script)) {
            std::cerr << "chaat-corner: the script's 'shot' lines take no pictures without "
                         "--shots DIR\n";
        }
        script::Runner runner(engine, app, *platform, options.shotsDir);
        const script::RunResult result = runner.run(script);
        if (result.exitCode != 0) {
            const std::string file = result.file.empty() ? options.scriptPath : result.file;
            return fail(result.exitCode,
                        file + ":" + std::to_string(result.line) + ": " + result.error);
        }
    } else {
        std::optional<Recorder> recorder;
        if (recordFile.is_open()) recorder.emplace(recordFile, stage.windowSize());
        runLiveLoop(*platform, engine, app, recorder ? &*recorder : nullptr);
    }
    // A closed window ends the game there and then; headless runs tear down in order, so
    // that a leak checker sees everything go.
    if (!options.headless)
        exitAtOnce(engine.settings(), recordFile.is_open() ? &recordFile : nullptr);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    givePictureMemoryBack();
    const CommandLineResult parsed =
        parseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.ok()) return fail(kUsageError, parsed.error + " (see --help)");
    const CommandLine& options = parsed.options;
    if (options.help) {
        std::cout << commandLineUsage();
        return 0;
    }
    if (options.checkAssets) {
        const std::string dir =
            options.checkAssetsDir.empty() ? assetDirOf(options) : options.checkAssetsDir;
        return checkAssets(dir, dir + "/manifest.tsv", std::cout);
    }
    // Refused before anything is read or written: a folder's files are never the settings.
    if (!options.settingsPath.empty() && eng::settingsPathNamesAFolder(options.settingsPath)) {
        return fail(kUsageError,
                    "the settings file '" + options.settingsPath + "' is a folder, not a file");
    }
    if (options.soak) return soak(options);
    return play(options);
}
