#include "engine/platform/sdl/sdl_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

namespace eng {

namespace {

constexpr int kFirstChannels = 16;
// -10 dB of MIX_MAX_VOLUME, on every channel: what the pack's levels are mastered for.
constexpr int kChannelVolume = 40;
constexpr double kDuckDb = -6.0;
constexpr double kDuckAttackSeconds = 0.04;
constexpr double kDuckReleaseSeconds = 0.4;

}  // namespace

std::unique_ptr<SdlMixerAudio> SdlMixerAudio::open(std::string* error) {
    if (!startAudio(error)) return nullptr;
    std::unique_ptr<SdlMixerAudio> audio = openDevice(error);
    if (!audio) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return audio;
}

bool SdlMixerAudio::startAudio(std::string* error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) return true;
    if (error) *error = std::string("cannot start audio: ") + SDL_GetError();
    return false;
}

// Leaves SDL's audio started when the device does not open (open() stops it): stopping it on a
// helper thread could meet the window's start on the main thread.
std::unique_ptr<SdlMixerAudio> SdlMixerAudio::openDevice(std::string* error) {
    Mix_Init(MIX_INIT_MP3 | MIX_INIT_OGG);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        if (error) *error = std::string("cannot open the audio device: ") + Mix_GetError();
        Mix_Quit();
        return nullptr;
    }
    int rate = 0, channels = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&rate, &format, &channels);
    Mix_AllocateChannels(kFirstChannels);
    std::unique_ptr<SdlMixerAudio> audio(
        new SdlMixerAudio(rate, channels * static_cast<int>(SDL_AUDIO_BITSIZE(format)) / 8));
    Mix_VolumeMusic(kChannelVolume);
    Mix_SetPostMix(&SdlMixerAudio::afterMix, audio.get());
    return audio;
}

SdlMixerAudio::SdlMixerAudio(int rate, int bytesPerFrame)
    : duck_(kDuckDb, kDuckAttackSeconds, kDuckReleaseSeconds),
      musicVolume_(kChannelVolume),
      rate_(rate),
      bytesPerFrame_(bytesPerFrame) {}

SdlMixerAudio::~SdlMixerAudio() {
    Mix_SetPostMix(nullptr, nullptr);
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    if (music_) Mix_FreeMusic(music_);
    for (auto& [path, chunk] : effects_) {
        if (chunk) Mix_FreeChunk(chunk);
    }
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlMixerAudio::playMusic(const std::string& path, bool loop) {
    if (path != musicPath_ || !music_) {
        Mix_HaltMusic();
        if (music_) Mix_FreeMusic(music_);
        music_ = Mix_LoadMUS(path.c_str());
        musicPath_ = path;
    }
    if (!music_) return;
    Mix_PlayMusic(music_, loop ? -1 : 1);
}

void SdlMixerAudio::pauseMusic() {
    Mix_PauseMusic();
}

void SdlMixerAudio::resumeMusic() {
    Mix_ResumeMusic();
}

bool SdlMixerAudio::musicPlaying() const {
    return Mix_PlayingMusic() && !Mix_PausedMusic();
}

Mix_Chunk* SdlMixerAudio::effect(const std::string& path) {
    auto it = effects_.find(path);
    if (it == effects_.end()) it = effects_.emplace(path, Mix_LoadWAV(path.c_str())).first;
    return it->second;
}

int SdlMixerAudio::freeChannel() {
    const int channels = Mix_AllocateChannels(-1);
    for (int i = 0; i < channels; ++i) {
        if (!Mix_Playing(i)) return i;
    }
    if (channels >= kMostChannels) return -1;
    Mix_AllocateChannels(std::min(channels * 2, kMostChannels));
    return channels;
}

void SdlMixerAudio::play(const std::string& path, float pan, float gain, bool speech) {
    Mix_Chunk* chunk = effect(path);
    if (!chunk) return;
    const int channel = freeChannel();
    if (channel < 0) return;
    // Volume and panning belong to the channel, so two plays of one file do not interfere.
    const float p = std::clamp(pan, -1.0f, 1.0f);
    const auto left = static_cast<Uint8>(std::lround(255.0f * std::min(1.0f, 1.0f - p)));
    const auto right = static_cast<Uint8>(std::lround(255.0f * std::min(1.0f, 1.0f + p)));
    Mix_Volume(channel,
               static_cast<int>(std::lround(std::clamp(gain, 0.0f, 1.0f) * kChannelVolume)));
    Mix_SetPanning(channel, left, right);
    speech_[static_cast<std::size_t>(channel)] = speech;
    Mix_PlayChannel(channel, chunk, 0);
}

void SdlMixerAudio::playEffect(const std::string& path, float pitch, float pan, float gain) {
    (void)pitch;
    play(path, pan, gain, false);
}

void SdlMixerAudio::playSpeech(const std::string& path) {
    play(path, 0.0f, 1.0f, true);
}

void SdlMixerAudio::stopAllEffects() {
    Mix_HaltChannel(-1);
}

void SdlMixerAudio::pauseEffects() {
    Mix_Pause(-1);
}

void SdlMixerAudio::resumeEffects() {
    Mix_Resume(-1);
}

void SdlMixerAudio::afterMix(void* self, unsigned char*, int bytes) {
    static_cast<SdlMixerAudio*>(self)->duckMusic(bytes);
}

void SdlMixerAudio::duckMusic(int bytes) {
    // The mixer holds its lock around this call, so the channels cannot change meanwhile.
    bool speaking = false;
    const int channels = std::min(Mix_AllocateChannels(-1), kMostChannels);
    for (int i = 0; i < channels && !speaking; ++i) {
        speaking = speech_[static_cast<std::size_t>(i)] && Mix_Playing(i);
    }
    const double seconds = static_cast<double>(bytes) / bytesPerFrame_ / rate_;
    const int volume =
        static_cast<int>(std::lround(kChannelVolume * duck_.advance(speaking, seconds)));
    if (volume == musicVolume_) return;
    musicVolume_ = volume;
    Mix_VolumeMusic(volume);
}

}  // namespace eng
