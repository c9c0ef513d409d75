#pragma once

#include <future>
#include <memory>
#include <string>

#include "engine/interfaces/audio_backend.h"

namespace eng {

// The sound of a device still being opened on a helper thread (a sound server can take a
// while to answer, and the window opens meanwhile): every call first waits for the opening to
// end, once. An opening that gives no backend leaves the calls only recorded, as without a
// device.
class AwaitedAudioBackend : public AudioBackend {
  public:
    explicit AwaitedAudioBackend(std::future<std::unique_ptr<AudioBackend>> opening);

    void playMusic(const std::string& path, bool loop) override;
    void pauseMusic() override;
    void resumeMusic() override;
    bool musicPlaying() const override;
    void playEffect(const std::string& path, float pitch, float pan, float gain) override;
    void playSpeech(const std::string& path) override;
    void stopAllEffects() override;
    void pauseEffects() override;
    void resumeEffects() override;

  private:
    AudioBackend& opened() const;

    mutable std::future<std::unique_ptr<AudioBackend>> opening_;
    mutable std::unique_ptr<AudioBackend> backend_;
};

}  // namespace eng
