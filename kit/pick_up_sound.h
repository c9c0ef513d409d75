#pragma once

namespace kit {

// Heard whenever the child takes hold of a tool or presses the next button, in the kitchen and
// at the plate alike.
inline constexpr const char* kPickUpSound = "10 - tools selcet.mp3";

}  // namespace kit
