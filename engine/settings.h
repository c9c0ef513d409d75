#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/interfaces/settings_storage.h"

namespace eng {

class Trace;

// Booleans by key, kept by the platform's storage as a small text ("key=true" a line). A
// text that is missing or cannot be read gives the defaults; of a damaged one, the good
// lines count. Every change and flush is traced.
class Settings {
  public:
    Settings(std::unique_ptr<SettingsStorage> storage, Trace& trace);

    bool getBool(const std::string& key, bool fallback = false) const;
    void setBool(const std::string& key, bool value);
    // Stores every value; false (and the old text left in place) when it cannot be written.
    bool flush();
    // A value has changed since the last flush that succeeded.
    bool unwritten() const { return unwritten_; }

  private:
    void load();

    std::unique_ptr<SettingsStorage> storage_;
    Trace& trace_;
    std::map<std::string, bool> values_;
    bool unwritten_ = false;
};

}  // namespace eng
