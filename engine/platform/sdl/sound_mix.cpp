/*
 * Mixes one tune and a fixed set of effect voices into the device's 16-bit stereo blocks. The play
 * calls wrap a source in a PlayingSound and put it in place under the lock, and the mixer's thread
 * pulls from the same places under that lock, adding each sound to the stream. Whether a word is
 * still sounding at the end of one block decides the music's volume in the next.
 */
#include "engine/platform/sdl/sound_mix.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace eng {
namespace {

// -10 dB of full volume (128), on every sound: what the pack's levels are mastered for.
constexpr int kVolume = 40;
constexpr double kDuckDb = -6.0;
constexpr double kDuckAttackSeconds = 0.04;
constexpr double kDuckReleaseSeconds = 0.4;
constexpr int kBytesPerFrame = 2 * static_cast<int>(sizeof(std::int16_t));

}  // namespace

SoundMix::SoundMix(int deviceRate)
    : rate_(deviceRate),
      musicVolume_(kVolume),
      duck_(kDuckDb, kDuckAttackSeconds, kDuckReleaseSeconds) {}

SoundMix::~SoundMix() = default;

void SoundMix::playEffect(std::unique_ptr<SampleSource> source, float pan, float gain,
                          bool speech) {
    if (!source) return;
    auto sound = std::make_unique<PlayingSound>(std::move(source), rate_, false);
    // Volume and panning belong to the voice, so two plays of one file do not interfere.
    const float p = std::clamp(pan, -1.0f, 1.0f);
    Voice voice;
    voice.volume = static_cast<int>(std::lround(std::clamp(gain, 0.0f, 1.0f) * kVolume));
    // Panning only turns down the far side: at pan -0.5 the left stays at 255 and the right
    // becomes 128.
    voice.left = static_cast<std::uint8_t>(std::lround(255.0f * std::min(1.0f, 1.0f - p)));
    voice.right = static_cast<std::uint8_t>(std::lround(255.0f * std::min(1.0f, 1.0f + p)));
    voice.speech = speech;
    voice.sound = std::move(sound);
    // The sound is built by now, so the mixer waits only for the search and the swap. With no
    // empty or finished slot the new voice is dropped on return.
    const std::lock_guard<std::mutex> hold(lock_);
    for (Voice& v : voices_) {
        if (v.sound && !v.sound->over()) continue;
        // The one that ended goes when this one's place is taken, after the lock.
        std::swap(v, voice);
        return;
    }
}

void SoundMix::stopEffects() {
    // Declared before the lock and so destroyed after its release: freeing the sounds does not
    // hold up the mixer.
    std::array<Voice, kMostVoices> stopped;
    const std::lock_guard<std::mutex> hold(lock_);
    std::swap(stopped, voices_);
}

void SoundMix::pauseEffects() {
    const std::lock_guard<std::mutex> hold(lock_);
    // Empty slots stay unpaused. A held voice is not over, so it keeps its slot.
    for (Voice& v : voices_) v.paused = v.sound != nullptr;
}

void SoundMix::resumeEffects() {
    const std::lock_guard<std::mutex> hold(lock_);
    for (Voice& v : voices_) v.paused = false;
}

void SoundMix::playMusic(std::unique_ptr<SampleSource> source, bool loop) {
    std::unique_ptr<PlayingSound> sound;
    if (source) sound = std::make_unique<PlayingSound>(std::move(source), rate_, loop);
    const std::lock_guard<std::mutex> hold(lock_);
    // The old tune leaves in `sound`, which outlives the lock and is freed after it.
    std::swap(sound, music_);
    musicPaused_ = false;
}

void SoundMix::pauseMusic() {
    const std::lock_guard<std::mutex> hold(lock_);
    musicPaused_ = true;
}

void SoundMix::resumeMusic() {
    const std::lock_guard<std::mutex> hold(lock_);
    musicPaused_ = false;
}

bool SoundMix::musicPlaying() const {
    const std::lock_guard<std::mutex> hold(lock_);
    return music_ && !music_->over() && !musicPaused_;
}

void SoundMix::mixVoice(Voice& voice, std::uint8_t* stream, int bytes) {
    // Only the bytes pulled are panned and mixed, so what an earlier sound left in the scratch
    // beyond them is not heard.
    const int got = voice.sound->pull(scratch_.data(), bytes);
    if (voice.left != 255 || voice.right != 255) {
        const float left = voice.left / 255.0f, right = voice.right / 255.0f;
        auto* samples = reinterpret_cast<std::int16_t*>(scratch_.data());
        for (int i = 0; i + 1 < got / 2; i += 2) {
            samples[i] = static_cast<std::int16_t>(samples[i] * left);
            samples[i + 1] = static_cast<std::int16_t>(samples[i + 1] * right);
        }
    }
    SDL_MixAudioFormat(stream, scratch_.data(), AUDIO_S16SYS, static_cast<Uint32>(got),
                       voice.volume);
}

void SoundMix::mix(std::uint8_t* stream, int bytes) {
    bytes -= bytes % kBytesPerFrame;
    if (bytes <= 0) return;
    // Needs no lock, as only the mixer's thread touches the scratch.
    if (scratch_.size() < static_cast<std::size_t>(bytes)) scratch_.resize(bytes);
    const std::lock_guard<std::mutex> hold(lock_);
    if (music_ && !musicPaused_ && !music_->over()) {
        const int got = music_->pull(scratch_.data(), bytes);
        SDL_MixAudioFormat(stream, scratch_.data(), AUDIO_S16SYS, static_cast<Uint32>(got),
                           musicVolume_);
    }
    // Asked again after the pull below, so a word that ends within this block no longer counts.
    bool speaking = false;
    for (Voice& v : voices_) {
        if (!v.sound || v.sound->over()) continue;
        if (!v.paused) mixVoice(v, stream, bytes);
        // A held word still holds the music down, as it will go on.
        speaking = speaking || (v.speech && !v.sound->over());
    }
    // 4096 bytes at 44100 Hz are 1024 frames, about 0.023 s. The music is already mixed, so the
    // new volume waits for the next block.
    const double seconds = static_cast<double>(bytes) / kBytesPerFrame / rate_;
    musicVolume_ = static_cast<int>(std::lround(kVolume * duck_.advance(speaking, seconds)));
}

}  // namespace eng
