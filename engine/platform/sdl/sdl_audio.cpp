#include "engine/platform/sdl/sdl_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

namespace eng {

namespace {

constexpr int kFirstChannels = 16;
constexpr int kMostChannels = 64;

}  // namespace

std::unique_ptr<SdlMixerAudio> SdlMixerAudio::open(std::string* error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        if (error) *error = std::string("cannot start audio: ") + SDL_GetError();
        return nullptr;
    }
    Mix_Init(MIX_INIT_MP3 | MIX_INIT_OGG);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        if (error) *error = std::string("cannot open the audio device: ") + Mix_GetError();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Mix_AllocateChannels(kFirstChannels);
    return std::unique_ptr<SdlMixerAudio>(new SdlMixerAudio());
}

SdlMixerAudio::~SdlMixerAudio() {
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

void SdlMixerAudio::playEffect(const std::string& path, float pitch, float pan, float gain) {
    (void)pitch;
    Mix_Chunk* chunk = effect(path);
    if (!chunk) return;
    const int channel = freeChannel();
    if (channel < 0) return;
    // Volume and panning belong to the channel, so two plays of one file do not interfere.
    const float p = std::clamp(pan, -1.0f, 1.0f);
    const auto left = static_cast<Uint8>(std::lround(255.0f * std::min(1.0f, 1.0f - p)));
    const auto right = static_cast<Uint8>(std::lround(255.0f * std::min(1.0f, 1.0f + p)));
    Mix_Volume(channel,
               static_cast<int>(std::lround(std::clamp(gain, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
    Mix_SetPanning(channel, left, right);
    Mix_PlayChannel(channel, chunk, 0);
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

}  // namespace eng
