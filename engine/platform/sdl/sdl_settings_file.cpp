#include "engine/platform/sdl/sdl_settings_file.h"

#include <SDL.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string_view>

namespace eng {
namespace {

namespace fs = std::filesystem;

constexpr const char* kGameFolder = "chaat-corner";
constexpr const char* kFileName = "settings.txt";
// The settings are a line or two; a bigger file is not ours, and is not read.
constexpr std::size_t kLargestSettings = std::size_t{1} << 20;
// A temporary is "." + the file's name + kTempMiddle + six letters or digits + kTempSuffix: a
// name only the game makes, and the only names the sweep removes.
constexpr std::string_view kTempMiddle = ".chaat-";
constexpr std::string_view kTempSuffix = ".tmp";
constexpr std::size_t kTempLetters = 6;

std::string fileNameOf(const std::string& path) {
    return fs::path(path).filename().string();
}

fs::path folderOf(const std::string& path) {
    const fs::path folder = fs::path(path).parent_path();
    return folder.empty() ? fs::path(".") : folder;
}

// SDL has no call for a unique temporary file, for opening without blocking, or for getting a
// file onto the disk, so those are POSIX.
void syncFolder(const fs::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// The text of a regular file of reasonable size; nothing for anything else.
std::optional<std::string> readSmallRegularFile(int fd) {
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
    if (static_cast<std::size_t>(info.st_size) > kLargestSettings) return std::nullopt;
    std::string text;
    char chunk[4096];
    for (;;) {
        const ssize_t n = ::read(fd, chunk, sizeof chunk);
        if (n < 0) return std::nullopt;
        if (n == 0) return text;
        text.append(chunk, static_cast<std::size_t>(n));
        if (text.size() > kLargestSettings) return std::nullopt;
    }
}

// Opened without blocking, so a pipe in the file's place cannot stall the launch.
std::optional<std::string> readSettingsText(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    std::optional<std::string> text = readSmallRegularFile(fd);
    ::close(fd);
    return text;
}

// A line as the game writes it ("key=true", "key=false"), or a blank one.
bool isSettingsLine(std::string_view line) {
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.find_first_not_of(" \t") == std::string_view::npos) return true;
    const auto eq = line.find('=');
    if (eq == std::string_view::npos || eq == 0) return false;
    const std::string_view value = line.substr(eq + 1);
    return value == "true" || value == "false";
}

bool isSettingsText(std::string_view text) {
    while (!text.empty()) {
        const auto newline = text.find('\n');
        if (!isSettingsLine(text.substr(0, newline))) return false;
        if (newline == std::string_view::npos) break;
        text.remove_prefix(newline + 1);
    }
    return true;
}

bool writableByUs(const std::string& path, const struct stat& info) {
    // access() lets root write anything: a file without a write bit is read-only for us too.
    constexpr mode_t kAnyWriteBit = S_IWUSR | S_IWGRP | S_IWOTH;
    return (info.st_mode & kAnyWriteBit) != 0 && ::access(path.c_str(), W_OK) == 0;
}

bool isLetterOrDigit(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

bool isOurTemporary(std::string_view name, const std::string& file) {
    const std::size_t prefix = 1 + file.size() + kTempMiddle.size();
    if (name.size() != prefix + kTempLetters + kTempSuffix.size() || name[0] != '.' ||
        name.substr(1, file.size()) != file ||
        name.substr(1 + file.size(), kTempMiddle.size()) != kTempMiddle ||
        name.substr(prefix + kTempLetters) != kTempSuffix) {
        return false;
    }
    for (const char c : name.substr(prefix, kTempLetters)) {
        if (!isLetterOrDigit(c)) return false;
    }
    return true;
}

// Temporary files that a writer killed between writing and renaming left beside the file.
// Only regular files are removed; a link of such a name is left alone.
void removeStaleTemporaries(const fs::path& folder, const std::string& file) {
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code typeError;
        if (isOurTemporary(it->path().filename().string(), file) &&
            it->symlink_status(typeError).type() == fs::file_type::regular) {
            fs::remove(it->path(), typeError);
        }
    }
}

// SDL writes the text through the descriptor that made the file, never by its name again, and
// that descriptor gets it onto the disk.
bool writeWhole(int fd, const std::string& text) {
    FILE* file = ::fdopen(fd, "wb");
    if (!file) {
        ::close(fd);
        return false;
    }
    SDL_RWops* rw = SDL_RWFromFP(file, SDL_FALSE);
    const bool written = rw && SDL_RWwrite(rw, text.data(), 1, text.size()) == text.size() &&
                         std::fflush(file) == 0 && ::fsync(::fileno(file)) == 0;
    if (rw) SDL_RWclose(rw);
    const bool closed = std::fclose(file) == 0;
    return written && closed;
}

class SettingsFile : public SettingsStorage {
  public:
    explicit SettingsFile(std::string path) : path_(std::move(path)) {}

    std::optional<std::string> read() override { return readSettingsText(path_); }

    bool write(const std::string& text) override {
        if (whySettingsCannotBeKept(path_)) return false;
        const fs::path folder = folderOf(path_);
        const std::string name = fileNameOf(path_);
        removeStaleTemporaries(folder, name);
        std::string temp = (folder / ("." + name + std::string(kTempMiddle) +
                                      std::string(kTempLetters, 'X') + std::string(kTempSuffix)))
                               .string();
        const int fd = ::mkstemps(temp.data(), static_cast<int>(kTempSuffix.size()));
        if (fd < 0) return false;
        if (!writeWhole(fd, text) || std::rename(temp.c_str(), path_.c_str()) != 0) {
            ::unlink(temp.c_str());
            return false;
        }
        syncFolder(folder);
        return true;
    }

  private:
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

bool settingsPathNamesAFolder(const std::string& path) {
    std::error_code ec;
    return path.empty() || path.back() == '/' || fs::is_directory(path, ec);
}

std::optional<std::string> whySettingsCannotBeKept(const std::string& path) {
    if (fileNameOf(path).empty()) return "it names a folder";
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) {
        if (errno != ENOENT) return std::string("it cannot be read: ") + std::strerror(errno);
        std::error_code ec;
        if (!fs::is_directory(folderOf(path), ec)) return "its folder does not exist";
        return std::nullopt;
    }
    if (S_ISDIR(info.st_mode)) return "it is a folder";
    if (!S_ISREG(info.st_mode)) return "it is not a regular file";
    if (static_cast<std::size_t>(info.st_size) > kLargestSettings) {
        return "it is larger than a settings file";
    }
    if (!writableByUs(path, info)) return "it is read-only";
    const std::optional<std::string> text = readSettingsText(path);
    if (!text) return "it cannot be read";
    if (!isSettingsText(*text)) return "it holds lines that are not settings";
    return std::nullopt;
}

std::string defaultSettingsPath() {
    if (sdlFolderIsTheUsualOne()) {
        // SDL makes the folder when it is missing.
        if (char* folder = SDL_GetPrefPath(nullptr, kGameFolder)) {
            std::string path = std::string(folder) + kFileName;
            SDL_free(folder);
            return path;
        }
    }
    const std::string folder = usualDataFolder() + "/" + kGameFolder;
    std::error_code ec;
    fs::create_directories(folder, ec);
    return folder + "/" + kFileName;
}

}  // namespace eng
