#pragma once

#include <map>
#include <string>

namespace eng {

// Booleans by key, kept in a small text file ("key=true" a line). Writes go to a temporary
// file that is flushed to disk and renamed over the old one, so a crash leaves the old file
// or the new one, never half of one. A missing or unreadable file reads as defaults.
class Settings {
  public:
    explicit Settings(std::string path);

    bool getBool(const std::string& key, bool fallback = false) const;
    void setBool(const std::string& key, bool value);
    // Writes the file; false (and the old file left in place) when it cannot be written.
    bool flush();
    const std::string& path() const { return path_; }

    // The per-user data folder's settings file ($XDG_DATA_HOME or ~/.local/share).
    static std::string defaultPath();

  private:
    void load();

    std::string path_;
    std::map<std::string, bool> values_;
};

}  // namespace eng
