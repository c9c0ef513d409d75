#include "engine/platform/sdl/sdl_settings_file.h"

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace eng {
namespace {

constexpr const char* kGameFolder = "chaat-corner";
constexpr const char* kFileName = "settings.txt";

// SDL has no call for a unique temporary file or for getting a file onto the disk, so those
// are POSIX.
void syncFolder(const std::filesystem::path& folder) {
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

class SettingsFile : public SettingsStorage {
  public:
    explicit SettingsFile(std::string path) : path_(std::move(path)) {}

    std::optional<std::string> read() override {
        SDL_RWops* file = SDL_RWFromFile(path_.c_str(), "rb");
        if (!file) return std::nullopt;
        std::string text;
        char chunk[4096];
        for (std::size_t n; (n = SDL_RWread(file, chunk, 1, sizeof chunk)) > 0;) {
            text.append(chunk, n);
        }
        SDL_RWclose(file);
        return text;
    }

    bool write(const std::string& text) override {
        const std::filesystem::path folder = std::filesystem::path(path_).parent_path();
        std::error_code ec;
        if (!folder.empty()) std::filesystem::create_directories(folder, ec);
        // A name of its own beside the real file, so two writers never share one.
        std::string temp = path_ + ".XXXXXX";
        const int fd = ::mkstemp(temp.data());
        if (fd < 0) return false;
        // SDL writes the text; the descriptor that made the file gets it onto the disk.
        const bool written = writeWhole(temp, text) && ::fsync(fd) == 0;
        const bool closed = ::close(fd) == 0;
        if (!written || !closed || std::rename(temp.c_str(), path_.c_str()) != 0) {
            std::remove(temp.c_str());
            return false;
        }
        syncFolder(folder);
        return true;
    }

  private:
    static bool writeWhole(const std::string& path, const std::string& text) {
        SDL_RWops* file = SDL_RWFromFile(path.c_str(), "wb");
        if (!file) return false;
        const bool written = SDL_RWwrite(file, text.data(), 1, text.size()) == text.size();
        const bool closed = SDL_RWclose(file) == 0;
        return written && closed;
    }

    std::string path_;
};

// Where SDL's per-user folder is the one the game has always used: an absolute
// XDG_DATA_HOME, or none and a home. SDL would also take a relative or empty XDG_DATA_HOME,
// which the XDG rules say to ignore, and has no folder without a home.
bool sdlFolderIsTheUsualOne() {
    const char* xdg = SDL_getenv("XDG_DATA_HOME");
    if (xdg) return xdg[0] == '/';
    const char* home = SDL_getenv("HOME");
    return home && *home;
}

std::string usualDataFolder() {
    const char* xdg = SDL_getenv("XDG_DATA_HOME");
    if (xdg && *xdg == '/') return xdg;
    const char* home = SDL_getenv("HOME");
    return std::string(home && *home ? home : ".") + "/.local/share";
}

}  // namespace

std::unique_ptr<SettingsStorage> openSettingsFile(std::string path) {
    return std::make_unique<SettingsFile>(std::move(path));
}

std::string defaultSettingsPath() {
    if (sdlFolderIsTheUsualOne()) {
        if (char* folder = SDL_GetPrefPath(nullptr, kGameFolder)) {
            std::string path = std::string(folder) + kFileName;
            SDL_free(folder);
            return path;
        }
    }
    return usualDataFolder() + "/" + kGameFolder + "/" + kFileName;
}

}  // namespace eng
