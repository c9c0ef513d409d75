#pragma once

#include <optional>
#include <string>

namespace eng {

// Where the platform keeps the settings: one small text, read and written whole.
class SettingsStorage {
  public:
    virtual ~SettingsStorage() = default;
    // The whole text; nothing when none is stored or it cannot be read.
    virtual std::optional<std::string> read() = 0;
    // Replaces the text at once: after a crash at any moment the old text or the new one is
    // there, never a piece of either. False, with the old text left in place, when it cannot
    // be written.
    virtual bool write(const std::string& text) = 0;
};

}  // namespace eng
