#pragma once

#include <string>

namespace eng {

// What actually makes the sound. Paths are full paths to the files.
class AudioBackend {
  public:
    virtual ~AudioBackend() = default;
    virtual void playMusic(const std::string& path, bool loop) = 0;
    virtual void pauseMusic() = 0;
    virtual void resumeMusic() = 0;
    virtual bool musicPlaying() const = 0;
    virtual void playEffect(const std::string& path, float pitch, float pan, float gain) = 0;
    // A spoken word: played once like an effect (centred, full gain), and while any word
    // plays the music is lowered so that the word is heard over it. Stopped with the effects.
    virtual void playSpeech(const std::string& path) = 0;
    virtual void stopAllEffects() = 0;
    // Every effect that is playing holds still, and goes on from there.
    virtual void pauseEffects() = 0;
    virtual void resumeEffects() = 0;
};

}  // namespace eng
