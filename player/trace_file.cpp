#include "player/trace_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

eng::Trace::Sink openTraceFile(const std::string& path, std::string& error) {
    std::shared_ptr<std::FILE> file;
    if (path == "-") {
        file = std::shared_ptr<std::FILE>(stdout, [](std::FILE* f) { std::fflush(f); });
    } else {
        std::FILE* opened = std::fopen(path.c_str(), "w");
        if (!opened) {
            error = "cannot write the trace file '" + path + "': " + std::strerror(errno);
            return {};
        }
        file = std::shared_ptr<std::FILE>(opened, [](std::FILE* f) { std::fclose(f); });
    }
    return [file](const std::string& line) {
        std::fputs(line.c_str(), file.get());
        std::fputc('\n', file.get());
        // Each line reaches the file as it happens, so a crash keeps every line before it.
        std::fflush(file.get());
    };
}
