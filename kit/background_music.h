#pragma once

namespace kit {

// The looping tune, and the one stored setting: whether the child wants it playing.
inline constexpr const char* kMusicFile = "MainSound.mp3";
inline constexpr const char* kSoundOnKey = "SoundOn";

}  // namespace kit
