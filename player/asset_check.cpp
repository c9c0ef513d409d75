#include "player/asset_check.h"

#include <cmath>
#include <fstream>
#include <sstream>
#include <vector>

#include "engine/platform/sdl/sdl_asset_probe.h"

namespace {

struct ManifestEntry {
    int line = 0;
    std::string file;
    int width = 0;  // pictures only; 0 when the manifest gives none
    int height = 0;
};

std::vector<std::string> splitTabs(const std::string& line) {
    std::vector<std::string> fields;
    std::stringstream in(line);
    std::string field;
    while (std::getline(in, field, '\t')) fields.push_back(field);
    return fields;
}

int sizeField(const std::vector<std::string>& fields, std::size_t i) {
    if (i >= fields.size()) return 0;
    try {
        return std::stoi(fields[i]);
    } catch (const std::exception&) {
        return 0;
    }
}

std::string joinPath(const std::string& dir, const std::string& file) {
    if (dir.empty()) return file;
    return dir.back() == '/' ? dir + file : dir + "/" + file;
}

}  // namespace

int checkAssets(const std::string& assetDir, const std::string& manifestPath, std::ostream& out) {
    std::ifstream manifest(manifestPath);
    if (!manifest) {
        out << "cannot read the manifest " << manifestPath << "\n";
        return 1;
    }
    std::vector<ManifestEntry> entries;
    int problems = 0;
    std::string line;
    int number = 0;
    while (std::getline(manifest, line)) {
        ++number;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (number == 1 && line.rfind("file\t", 0) == 0) continue;  // the header
        if (line.empty()) continue;
        const std::vector<std::string> fields = splitTabs(line);
        if (fields.size() < 2 || fields[0].empty()) {
            out << "manifest line " << number << " is malformed\n";
            ++problems;
            continue;
        }
        entries.push_back({number, fields[0], sizeField(fields, 2), sizeField(fields, 3)});
    }

    for (const ManifestEntry& entry : entries) {
        std::string why;
        eng::Size size;
        if (eng::probeAsset(joinPath(assetDir, entry.file), &why, &size)) {
            if (entry.width > 0 && entry.height > 0 &&
                (std::lround(size.width) != entry.width ||
                 std::lround(size.height) != entry.height)) {
                out << "different size: " << entry.file << " is " << std::lround(size.width)
                    << " x " << std::lround(size.height) << ", the manifest says " << entry.width
                    << " x " << entry.height << "\n";
            }
            continue;
        }
        ++problems;
        if (why == "missing") {
            out << "missing: " << entry.file << "\n";
        } else {
            out << "cannot decode: " << entry.file << " (" << why << ")\n";
        }
    }

    if (problems == 0) {
        out << "asset check: all " << entries.size() << " files present and readable\n";
        return 0;
    }
    out << "asset check: " << problems << " problem(s) among " << entries.size() << " files\n";
    return 1;
}
