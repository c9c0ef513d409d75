#include "engine/log.h"

#ifdef __ANDROID__
#include <android/log.h>
#else
#include <cstdio>
#endif

namespace eng {

void logDebug(const std::string& tag, const std::string& text) {
#ifdef __ANDROID__
    __android_log_print(ANDROID_LOG_DEBUG, tag.c_str(), "%s", text.c_str());
#else
    std::fprintf(stderr, "D/%s: %s\n", tag.c_str(), text.c_str());
#endif
}

}  // namespace eng
