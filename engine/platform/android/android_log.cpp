/*
 * Installs a log sink that passes tag and text to Android's log as C strings, ending at the first
 * null byte.
 */
#include "engine/platform/android/android_log.h"

#include <android/log.h>

#include "engine/log.h"

namespace eng {
namespace {

void androidLog(const std::string& tag, const std::string& text) {
    __android_log_write(ANDROID_LOG_DEBUG, tag.c_str(), text.c_str());
}

}  // namespace

void installAndroidLog() {
    setLogSink(androidLog);
}

}  // namespace eng
