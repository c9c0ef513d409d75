#pragma once

namespace kitchen {

// Heard whenever the child takes hold of a tool or presses the next button.
inline constexpr const char* kPickUpSound = "10 - tools selcet.mp3";

}  // namespace kitchen
