#pragma once

namespace eng {

// Sends the engine's debug lines to Android's log (logcat), with their tag, at debug priority.
void installAndroidLog();

}  // namespace eng
