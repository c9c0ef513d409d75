#include "engine/platform/sdl/sdl_settings_file.h"

#include <SDL.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>

namespace eng {
namespace {

namespace fs = std::filesystem;

constexpr const char* kGameFolder = "chaat-corner";
constexpr const char* kFileName = "settings.txt";
// The settings are a line or two; a bigger file is not ours, and is not read.
constexpr std::size_t kLargestSettings = std::size_t{1} << 20;
// Links followed to the file they name, at most; more is a loop.
constexpr int kMostLinks = 40;
// mkstemp's names: the file's own name, a dot and six letters or digits.
constexpr std::size_t kTempLetters = 6;

// SDL has no call for a unique temporary file, for opening without blocking, or for getting a
// file onto the disk, so those are POSIX.
void syncFolder(const fs::path& folder) {
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// The file a chain of links ends at (the path itself when it is no link); nothing when the
// chain loops or cannot be read.
std::optional<fs::path> linkTarget(fs::path path) {
    std::error_code ec;
    for (int hops = 0; hops <= kMostLinks; ++hops) {
        if (!fs::is_symlink(path, ec)) return path;
        const fs::path next = fs::read_symlink(path, ec);
        if (ec) return std::nullopt;
        path = next.is_absolute() ? next : path.parent_path() / next;
    }
    return std::nullopt;
}

bool isOurTemporary(const std::string& name, const std::string& file) {
    if (name.size() != file.size() + 1 + kTempLetters || name.compare(0, file.size(), file) != 0 ||
        name[file.size()] != '.') {
        return false;
    }
    for (std::size_t i = file.size() + 1; i < name.size(); ++i) {
        const char c = name[i];
        const bool letter =
            (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        if (!letter) return false;
    }
    return true;
}

// Temporary files that a writer killed between writing and renaming left beside the file.
void removeStaleTemporaries(const fs::path& file) {
    const fs::path folder = file.parent_path().empty() ? fs::path(".") : file.parent_path();
    const std::string name = file.filename().string();
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        if (isOurTemporary(it->path().filename().string(), name) && it->is_regular_file(ec)) {
            fs::remove(it->path(), ec);
        }
    }
}

class SettingsFile : public SettingsStorage {
  public:
    explicit SettingsFile(std::string path) : path_(std::move(path)) {}

    // Opened without blocking, so a pipe in the file's place cannot stall the launch; only a
    // regular file of reasonable size is read.
    std::optional<std::string> read() override {
        const int fd = ::open(path_.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) return std::nullopt;
        std::optional<std::string> text = readSmallRegularFile(fd);
        ::close(fd);
        return text;
    }

    bool write(const std::string& text) override {
        const std::optional<fs::path> target = linkTarget(path_);
        if (!target) return false;
        const fs::path folder = target->parent_path();
        std::error_code ec;
        if (!folder.empty()) fs::create_directories(folder, ec);
        removeStaleTemporaries(*target);
        // A name of its own beside the real file, so two writers never share one.
        std::string temp = target->string() + ".XXXXXX";
        const int fd = ::mkstemp(temp.data());
        if (fd < 0) return false;
        // SDL writes the text; the descriptor that made the file gets it onto the disk.
        const bool written = writeWhole(temp, text) && ::fsync(fd) == 0;
        const bool closed = ::close(fd) == 0;
        if (!written || !closed || std::rename(temp.c_str(), target->c_str()) != 0) {
            std::remove(temp.c_str());
            return false;
        }
        syncFolder(folder);
        return true;
    }

  private:
    static std::optional<std::string> readSmallRegularFile(int fd) {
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
