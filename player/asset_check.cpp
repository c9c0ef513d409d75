/*
 * Checks a folder of assets against its manifest and writes the findings to a stream. Each entry
 * is probed into a slot of its own, pictures on a worker pool and other files in a plain loop, and
 * only then does one loop report the slots in manifest order. The output therefore doesn't depend
 * on which worker finishes first.
 */
#include "player/asset_check.h"

#include <cmath>
#include <cstdio>
#include <exception>
#include <vector>

#include "engine/asset_manifest.h"
#include "engine/platform/sdl/sdl_asset_probe.h"
#include "engine/platform/sdl/usable_processors.h"
#include "engine/worker_pool.h"

namespace {

struct Probed {
    bool ok = false;
    std::string why;
    eng::Size size;
};

// The empty test must come first, since back() on an empty string is undefined. Both "pack" and
// "pack/" with "a.png" give "pack/a.png".
std::string joinPath(const std::string& dir, const std::string& file) {
    if (dir.empty()) return file;
    return dir.back() == '/' ? dir + file : dir + "/" + file;
}

// A file name as one printable line: control bytes (a NUL among them) as \xNN.
std::string shown(const std::string& name) {
    std::string out;
    for (const char ch : name) {
        // Where char is signed, a byte from 0x80 up would be negative and pass for a control byte;
        // as unsigned it is kept, so UTF-8 names stay readable.
        const auto c = static_cast<unsigned char>(ch);
        if (c >= 0x20 && c != 0x7f) {
            out += ch;
            continue;
        }
        // Room for the backslash, the x, two hex digits and the closing NUL: a newline becomes
        // \x0a.
        char escaped[5];
        std::snprintf(escaped, sizeof escaped, "\\x%02x", c);
        out += escaped;
    }
    return out;
}

}  // namespace

// Returns 0 when no problem was found and 1 otherwise, an unreadable manifest included. Malformed
// lines count as problems but don't stop the check of the entries that were read.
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
    const std::vector<eng::ManifestEntry>& entries = manifest->entries;

    // Pictures decode several at once; sounds, fonts and particle files one after another.
    std::vector<Probed> probed(entries.size());
    std::vector<std::size_t> pictures;
    eng::AssetProbe probe;
    // Writes only to slot i of a vector sized beforehand, so parallel calls never share a result.
    // Catching here turns an exception into that file's own failure, and the other files are still
    // probed.
    auto probeEntry = [&](std::size_t i) {
        Probed& p = probed[i];
        try {
            p.ok = probe.probe(joinPath(assetDir, entries[i].file), &p.why, &p.size);
        } catch (const std::exception& e) {
            p.why = std::string("cannot be read: ") + e.what();
            p.ok = false;
        }
    };
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (eng::AssetProbe::isPicture(entries[i].file)) {
            pictures.push_back(i);
        } else {
            probeEntry(i);
        }
    }
    // The report below reads the pictures' slots, so run() has to be finished with all of them
    // when it returns.
    eng::WorkerPool(eng::WorkerPool::helpersFor(eng::usableProcessors()))
        .run(pictures.size(), [&](std::size_t k) { probeEntry(pictures[k]); });

    for (std::size_t i = 0; i < entries.size(); ++i) {
        const eng::ManifestEntry& entry = entries[i];
        const std::string& why = probed[i].why;
        const eng::Size size = probed[i].size;
        // Sizes are compared as whole pixels, and only if the manifest gives both a width and a
        // height above 0.
        if (probed[i].ok) {
            // Without the picture's pixels the game lays it out at the manifest's size, so
            // another size is a fault of the pack.
            if (entry.width > 0 && entry.height > 0 &&
                (std::lround(size.width) != entry.width ||
                 std::lround(size.height) != entry.height)) {
                ++problems;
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

    if (problems == 0) {
        out << "asset check: all " << entries.size() << " files present and readable\n";
        return 0;
    }
    out << "asset check: " << problems << " problem(s) among " << entries.size() << " files\n";
    return 1;
}
