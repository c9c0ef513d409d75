/*
 * Reads the tab-separated list of asset files and looks up picture sizes in it. readManifest()
 * loads the text under a size limit and parseManifest() walks it line by line, keeping good lines
 * as entries and the numbers of bad ones. Entries own copies of their strings, so the text may go
 * once parsing returns.
 */
#include "engine/asset_manifest.h"

#include <charconv>

#include "engine/file_bytes.h"
#include "engine/png_check.h"

namespace eng {
namespace {

// A list of a few hundred files is a few kilobytes.
constexpr std::size_t kLargestManifest = std::size_t{1} << 20;

// Empty fields are kept, so columns stay in place: "a\t\tb" gives "a", "" and "b". The views point
// into the caller's line.
std::vector<std::string_view> splitTabs(std::string_view line) {
    std::vector<std::string_view> fields;
    for (;;) {
        const auto tab = line.find('\t');
        fields.push_back(line.substr(0, tab));
        if (tab == std::string_view::npos) return fields;
        line.remove_prefix(tab + 1);
    }
}

// A size in pixels that a picture may have; 0 for anything else.
int sizeField(const std::vector<std::string_view>& fields, std::size_t i) {
    if (i >= fields.size()) return 0;
    const std::string_view text = fields[i];
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole field must be a number that fits an int; "12px" gives 0, as does an overflow.
    if (ec != std::errc() || end != text.data() + text.size()) return 0;
    return value > 0 && value <= kLargestPictureSide ? value : 0;
}

}  // namespace

Size AssetManifest::pictureSize(const std::string& file) const {
    const auto it = sizes_.find(file);
    return it == sizes_.end() ? Size{} : it->second;
}

AssetManifest parseManifest(std::string_view text) {
    AssetManifest manifest;
    int number = 0;
    while (!text.empty()) {
        const auto newline = text.find('\n');
        std::string_view line = text.substr(0, newline);
        // A last line without a newline uses up the rest, which ends the loop.
        text.remove_prefix(newline == std::string_view::npos ? text.size() : newline + 1);
        // Counted before anything is skipped, so the header and blank lines keep later numbers
        // true to the file.
        ++number;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (number == 1 && line.substr(0, 5) == "file\t") continue;
        if (line.empty()) continue;
        const std::vector<std::string_view> fields = splitTabs(line);
        if (fields.size() < 2 || fields[0].empty()) {
            manifest.malformedLines.push_back(number);
            continue;
        }
        ManifestEntry entry{number, std::string(fields[0]), std::string(fields[1]),
                            sizeField(fields, 2), sizeField(fields, 3)};
        // A size needs both sides. If a file is listed twice, the later size wins here while both
        // entries stay. This must come before the entry is moved from.
        if (entry.width > 0 && entry.height > 0) {
            manifest.sizes_[entry.file] = {static_cast<float>(entry.width),
                                           static_cast<float>(entry.height)};
        }
        manifest.entries.push_back(std::move(entry));
    }
    return manifest;
}

std::optional<AssetManifest> readManifest(const std::string& path) {
    const std::optional<std::string> text = readRegularFile(path, kLargestManifest);
    if (!text) return std::nullopt;
    return parseManifest(*text);
}

}  // namespace eng
