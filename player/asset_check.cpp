#include "player/asset_check.h"

#include <cmath>
#include <cstdio>
#include <exception>

#include "engine/asset_manifest.h"
#include "engine/platform/sdl/sdl_asset_probe.h"

namespace {

std::string joinPath(const std::string& dir, const std::string& file) {
    if (dir.empty()) return file;
    return dir.back() == '/' ? dir + file : dir + "/" + file;
}

// A file name as one printable line: control bytes (a NUL among them) as \xNN.
std::string shown(const std::string& name) {
    std::string out;
    for (const char ch : name) {
        const auto c = static_cast<unsigned char>(ch);
        if (c >= 0x20 && c != 0x7f) {
            out += ch;
            continue;
        }
        char escaped[5];
        std::snprintf(escaped, sizeof escaped, "\\x%02x", c);
        out += escaped;
    }
    return out;
}

// Whether the entry's file is there and decodes; `why` says what is wrong when not.
bool probeEntry(const std::string& path, std::string& why, eng::Size& size) {
    try {
        return eng::probeAsset(path, &why, &size);
    } catch (const std::exception& e) {
        why = std::string("cannot be read: ") + e.what();
        return false;
    }
}

}  // namespace

int checkAssets(const std::string& assetDir, const std::string& manifestPath, std::ostream& out) {
    const std::optional<eng::AssetManifest> manifest = eng::readManifest(manifestPath);
    if (!manifest) {
        out << "cannot read the manifest " << manifestPath << "\n";
        return 1;
    }
    int problems = 0;
    for (const int line : manifest->malformedLines) {
        out << "manifest line " << line << " is malformed\n";
        ++problems;
    }
    for (const eng::ManifestEntry& entry : manifest->entries) {
        std::string why;
        eng::Size size;
        if (probeEntry(joinPath(assetDir, entry.file), why, size)) {
            if (entry.width > 0 && entry.height > 0 &&
                (std::lround(size.width) != entry.width ||
                 std::lround(size.height) != entry.height)) {
                out << "different size: " << shown(entry.file) << " is " << std::lround(size.width)
                    << " x " << std::lround(size.height) << ", the manifest says " << entry.width
                    << " x " << entry.height << "\n";
            }
            continue;
        }
        ++problems;
        if (why == "missing") {
            out << "missing: " << shown(entry.file) << "\n";
        } else {
            out << "cannot decode: " << shown(entry.file) << " (" << why << ")\n";
        }
    }

    const std::size_t count = manifest->entries.size();
    if (problems == 0) {
        out << "asset check: all " << count << " files present and readable\n";
        return 0;
    }
    out << "asset check: " << problems << " problem(s) among " << count << " files\n";
    return 1;
}
