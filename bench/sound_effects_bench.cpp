// The pack's 26 effects and words loaded as the game loads them, each on its first play (at
// gain 0, so a real device stays silent). `kept_bytes` is what the backend keeps of them;
// `device_format_bytes` is what the same sounds take at the device's rate in 16-bit stereo,
// the layout the mixer's own loader kept them in; `vs_device_format` the ratio of the two.
// `play_us` is what a play of an effect already loaded costs the main thread.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/sdl/sdl_audio.h"
#include "engine/platform/sdl/sound_decoder.h"

namespace {

using Clock = std::chrono::steady_clock;

std::vector<std::string> packEffects() {
    std::vector<std::string> paths;
    for (const auto& entry : std::filesystem::directory_iterator(CHAAT_SOURCE_DIR "/assets")) {
        const std::filesystem::path& path = entry.path();
        if (path.extension() == ".mp3" && path.filename() != "MainSound.mp3")
            paths.push_back(path.string());
    }
    return paths;
}

// 16-bit stereo at `rate`, as the mixer's loader converted every effect.
double deviceFormatBytes(const std::vector<std::string>& paths, int rate) {
    double total = 0;
    for (const std::string& path : paths) {
        const std::optional<std::string> bytes = eng::readSoundFile(path);
        if (!bytes) continue;
        if (const std::optional<eng::SoundClip> clip =
                eng::decodeSound(eng::soundBytes(*bytes), bytes->size())) {
            total += static_cast<double>(clip->frames()) * rate / clip->rate * 4;
        }
    }
    return total;
}

void SoundEffectsKept(benchmark::State& state) {
    const std::vector<std::string> paths = packEffects();
    std::string error;
    double kept = 0, playSeconds = 0;
    int plays = 0;
    for (auto _ : state) {
        std::unique_ptr<eng::SdlMixerAudio> audio = eng::SdlMixerAudio::open(&error);
        if (!audio) {
            state.SkipWithError(error.c_str());
            return;
        }
        const Clock::time_point start = Clock::now();
        for (const std::string& path : paths) audio->playEffect(path, 1.0f, 0.0f, 0.0f);
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
        audio->stopAllEffects();
        for (const std::string& path : paths) {
            const Clock::time_point played = Clock::now();
            audio->playEffect(path, 1.0f, 0.0f, 0.0f);
            playSeconds += std::chrono::duration<double>(Clock::now() - played).count();
            ++plays;
        }
        kept = static_cast<double>(audio->effectBytes());
    }
    const double before = deviceFormatBytes(paths, 44100);
    state.counters["effects"] = static_cast<double>(paths.size());
    state.counters["kept_bytes"] = kept;
    state.counters["device_format_bytes"] = before;
    state.counters["vs_device_format"] = before > 0 ? kept / before : 0;
    state.counters["play_us"] = plays > 0 ? playSeconds / plays * 1e6 : 0;
}

BENCHMARK(SoundEffectsKept)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
