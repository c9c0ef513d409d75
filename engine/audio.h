#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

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
    virtual void stopAllEffects() = 0;
};

// Plays nothing and remembers every call: for headless runs, tests, and machines without
// an audio device.
class RecordingAudioBackend : public AudioBackend {
  public:
    struct Call {
        std::string op;  // "music-play", "music-pause", "music-resume", "effect", "stop-all"
        std::string path;
        bool loop = false;
        float pitch = 1.0f, pan = 0.0f, gain = 1.0f;
    };

    void playMusic(const std::string& path, bool loop) override;
    void pauseMusic() override;
    void resumeMusic() override;
    bool musicPlaying() const override { return playing_; }
    void playEffect(const std::string& path, float pitch, float pan, float gain) override;
    void stopAllEffects() override;

    const std::vector<Call>& calls() const { return calls_; }

  private:
    std::vector<Call> calls_;
    bool playing_ = false;
    bool loaded_ = false;
};

// The audio service the game talks to: file names relative to the asset folder; every call
// is traced and handed to the backend. The first play of a file is traced as its load, or as
// a missing asset when the platform's decoder cannot read it (whatever the backend does).
class Audio {
  public:
    explicit Audio(std::unique_ptr<AudioBackend> backend);

    void playBackgroundMusic(const std::string& file, bool loop);
    void pauseBackgroundMusic();
    void resumeBackgroundMusic();
    bool isBackgroundMusicPlaying() const;
    void playEffect(const std::string& file, float pitch = 1.0f, float pan = 0.0f,
                    float gain = 1.0f);
    void stopAllEffects();

    AudioBackend& backend() { return *backend_; }
    void setBackend(std::unique_ptr<AudioBackend> backend) { backend_ = std::move(backend); }

  private:
    void traceLoad(const std::string& file, const std::string& path);

    std::unique_ptr<AudioBackend> backend_;
    std::map<std::string, bool> decodes_;  // by file, once asked
};

}  // namespace eng
