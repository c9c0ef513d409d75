/*
 * Plays music and effects by feeding one SoundMix from the device's callback. open() starts the
 * device and hooks mixBlock(), which SDL_mixer then calls on its audio thread block after block,
 * while the playback methods change the same mix from the caller's thread. Effects are decoded
 * once into `effects_`; the tune of the last music path stays in `tune_`, so playing it again
 * needs no reading of the file.
 */
#include "engine/platform/sdl/sdl_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <optional>

#include "engine/platform/sdl/sound_decoder.h"

namespace eng {

std::unique_ptr<SdlMixerAudio> SdlMixerAudio::open(std::string* error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        if (error) *error = std::string("cannot start audio: ") + SDL_GetError();
        return nullptr;
    }
    // The mix is 16-bit stereo; SDL converts it for a device that wants another layout.
    if (Mix_OpenAudioDevice(44100, AUDIO_S16SYS, 2, 1024, nullptr,
                            SDL_AUDIO_ALLOW_FREQUENCY_CHANGE) != 0) {
        if (error) *error = std::string("cannot open the audio device: ") + Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    // The device may have settled on a rate other than 44100, and the mix must be built for the
    // rate it really runs at.
    int rate = 0, channels = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&rate, &format, &channels);
    std::unique_ptr<SdlMixerAudio> audio(new SdlMixerAudio(rate));
    Mix_HookMusic(&SdlMixerAudio::mixBlock, audio.get());
    return audio;
}

SdlMixerAudio::SdlMixerAudio(int rate) : mix_(rate) {}

SdlMixerAudio::~SdlMixerAudio() {
    // Unhooked first, so that the callback can no longer reach `mix_` when it is destroyed after
    // this body.
    Mix_HookMusic(nullptr, nullptr);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlMixerAudio::mixBlock(void* self, unsigned char* stream, int bytes) {
    static_cast<SdlMixerAudio*>(self)->mix_.mix(stream, bytes);
}

void SdlMixerAudio::playMusic(const std::string& path, bool loop) {
    // A path whose last attempt left no tune is tried again; the same path with a tune skips the
    // reading and starts over.
    if (path != musicPath_ || !tune_) {
        // The old music leaves the mix before its tune is dropped.
        mix_.playMusic(nullptr, false);
        musicPath_ = path;
        tune_.reset();
        if (std::optional<std::string> bytes = readSoundFile(path))
            tune_ = Tune::fromFile(std::move(*bytes));
        if (!tune_) return;
    }
    mix_.playMusic(tune_->fromTheStart(), loop);
}

void SdlMixerAudio::pauseMusic() {
    mix_.pauseMusic();
}

void SdlMixerAudio::resumeMusic() {
    mix_.resumeMusic();
}

bool SdlMixerAudio::musicPlaying() const {
    return mix_.musicPlaying();
}

std::shared_ptr<const SoundClip> SdlMixerAudio::effect(const std::string& path) {
    auto it = effects_.find(path);
    if (it != effects_.end()) return it->second;
    std::shared_ptr<const SoundClip> clip;
    if (const std::optional<std::string> bytes = readSoundFile(path)) {
        if (std::optional<SoundClip> decoded = decodeSound(soundBytes(*bytes), bytes->size()))
            clip = std::make_shared<const SoundClip>(std::move(*decoded));
    }
    return effects_.emplace(path, std::move(clip)).first->second;
}

void SdlMixerAudio::playEffect(const std::string& path, float pitch, float pan, float gain) {
    (void)pitch;
    mix_.playEffect(clipSource(effect(path)), pan, gain, false);
}

void SdlMixerAudio::playSpeech(const std::string& path) {
    mix_.playEffect(clipSource(effect(path)), 0.0f, 1.0f, true);
}

void SdlMixerAudio::stopAllEffects() {
    mix_.stopEffects();
}

void SdlMixerAudio::pauseEffects() {
    mix_.pauseEffects();
}

void SdlMixerAudio::resumeEffects() {
    mix_.resumeEffects();
}

std::size_t SdlMixerAudio::effectBytes() const {
    std::size_t total = 0;
    for (const auto& [path, clip] : effects_) {
        // Entries of files that failed are null.
        if (clip) total += clip->bytes();
    }
    return total;
}

}  // namespace eng
