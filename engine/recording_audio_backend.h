#pragma once

#include <string>
#include <vector>

#include "engine/interfaces/audio_backend.h"

namespace eng {

// Plays nothing and remembers every call: for headless runs, tests, and machines without
// an audio device.
class RecordingAudioBackend : public AudioBackend {
  public:
    struct Call {
        // "music-play", "music-pause", "music-resume", "effect", "speech", "stop-all",
        // "effects-pause", "effects-resume"
        std::string op;
        std::string path;
        bool loop = false;
        float pitch = 1.0f, pan = 0.0f, gain = 1.0f;
    };

    void playMusic(const std::string& path, bool loop) override;
    void pauseMusic() override;
    void resumeMusic() override;
    bool musicPlaying() const override { return playing_; }
    void playEffect(const std::string& path, float pitch, float pan, float gain) override;
    void playSpeech(const std::string& path) override;
    void stopAllEffects() override;
    void pauseEffects() override;
    void resumeEffects() override;

    const std::vector<Call>& calls() const { return calls_; }

  private:
    std::vector<Call> calls_;
    bool playing_ = false;
    bool loaded_ = false;
};

}  // namespace eng
