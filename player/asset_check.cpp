#include "player/asset_check.h"

#include <cmath>
#include <fstream>
#include <sstream>
#include <vector>

#include "engine/platform/sdl/sdl_asset_probe.h"
#include "engine/worker_pool.h"

namespace {

struct ManifestEntry {
    int line = 0;
    std::string file;
    int width = 0;  // pictures only; 0 when the manifest gives none
    int height = 0;
};

struct Probed {
    bool ok = false;
    std::string why;
    eng::Size size;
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

    // Pictures decode several at once; sounds, fonts and particle files one after another.
    std::vector<Probed> probed(entries.size());
    std::vector<std::size_t> pictures;
    eng::AssetProbe probe;
    auto probeEntry = [&](std::size_t i) {
        Probed& p = probed[i];
        p.ok = probe.probe(joinPath(assetDir, entries[i].file), &p.why, &p.size);
    };
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (eng::AssetProbe::isPicture(entries[i].file)) {
            pictures.push_back(i);
        } else {
            probeEntry(i);
        }
    }
    eng::WorkerPool(eng::WorkerPool::helpersForThisMachine())
        .run(pictures.size(), [&](std::size_t k) { probeEntry(pictures[k]); });

    for (std::size_t i = 0; i < entries.size(); ++i) {
        const ManifestEntry& entry = entries[i];
        const std::string& why = probed[i].why;
        const eng::Size size = probed[i].size;
        if (probed[i].ok) {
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
