/*
 * Passes debug lines to one process-wide sink, standard error by default.
 */
#include "engine/log.h"

#include <cstdio>

namespace eng {
namespace {

void standardError(const std::string& tag, const std::string& text) {
    std::fprintf(stderr, "D/%s: %s\n", tag.c_str(), text.c_str());
}

LogSink g_sink = standardError;

}  // namespace

void setLogSink(LogSink sink) {
    // g_sink is never null, so logDebug can call it unchecked.
    g_sink = sink ? sink : standardError;
}

void logDebug(const std::string& tag, const std::string& text) {
    g_sink(tag, text);
}

}  // namespace eng
