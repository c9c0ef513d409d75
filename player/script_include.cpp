#include "player/script_include.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <utility>
#include <vector>

namespace script {
namespace {

namespace fs = std::filesystem;

// An include chain deeper than this is surely a mistake, even without a cycle.
constexpr std::size_t kDeepestInclude = 32;

const std::string kMostLinesText = std::to_string(kMostScriptLines);

std::size_t lineCount(std::string_view text) {
    const auto newlines = static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
    return newlines + (text.empty() || text.back() == '\n' ? 0 : 1);
}

// An included file as it was read the first time: included again, it costs its bytes and
// lines again but is neither read nor parsed again.
struct IncludedFile {
    std::string path;
    fs::path identity;
    bool folder = false;
    bool readable = false;
    bool tooLong = false;
    std::size_t bytes = 0;
    std::size_t lines = 0;
    Script parsed;
};

// Lines of the top script keep an empty origin, so its messages and trace lines read as
// they did before includes existed.
struct Loader {
    std::string top;
    Script out;
    std::vector<const fs::path*> open;  // the files being read, outermost first
    fs::path topIdentity;
    std::size_t length = 0;  // bytes of every text so far, each time it is included
    std::size_t lines = 0;   // and their lines
    // By the including file and the name it gives.
    std::map<std::pair<std::string, std::string>, IncludedFile> files;

    // Dropping the commands gathered so far keeps a broken script from being run in part. Returns
    // false so callers can pass it straight up.
    bool fail(const std::string& file, int line, std::string error) {
        out.errorLine = line;
        out.errorFile = file == top ? std::string() : file;
        out.error = std::move(error);
        out.commands.clear();
        return false;
    }

    bool loadTop(std::string_view text) {
        length = text.size();
        lines = lineCount(text);
        if (lines > kMostScriptLines) {
            return fail(top, static_cast<int>(kMostScriptLines) + 1,
                        "the script is longer than " + kMostLinesText + " lines");
        }
        Script parsed = parseScript(text);
        const bool includes =
            std::any_of(parsed.commands.begin(), parsed.commands.end(),
                        [](const Command& c) { return c.kind == Command::Kind::Include; });
        // Without includes the parsed lines are the script, and need no second copy.
        if (!includes) {
            out = std::move(parsed);
            return out.ok();
        }
        return load(top, parsed);
    }

    bool load(const std::string& file, const Script& parsed) {
        if (!parsed.ok()) return fail(file, parsed.errorLine, parsed.error);
        for (const Command& command : parsed.commands) {
            if (command.kind == Command::Kind::Include) {
                if (!include(file, command)) return false;
                continue;
            }
            out.commands.push_back(command);
            if (file != top) out.commands.back().origin = file;
        }
        return true;
    }

    // The file `command` names, read and parsed the first time it is asked for.
    IncludedFile& find(const std::string& from, const Command& command) {
        auto [it, added] = files.try_emplace({from, command.file});
        IncludedFile& f = it->second;
        if (!added) return f;
        f.path = (fs::path(from).parent_path() / command.file).string();
        std::error_code ec;
        f.folder = fs::is_directory(f.path, ec);
        if (f.folder) return f;
        f.identity = fs::weakly_canonical(f.path, ec);
        std::string text;
        f.readable = readScriptText(f.path, kLongestScript, text, f.tooLong);
        f.bytes = text.size();
        f.lines = lineCount(text);
        if (f.readable && f.lines <= kMostScriptLines) f.parsed = parseScript(text);
        return f;
    }

    bool include(const std::string& from, const Command& command) {
        const IncludedFile& f = find(from, command);
        if (f.folder) {
            return fail(from, command.line, "cannot read the included script '" + f.path + "'");
        }
        const bool cycle = f.identity == topIdentity ||
                           std::any_of(open.begin(), open.end(), [&](const fs::path* opened) {
                               return *opened == f.identity;
                           });
        if (cycle) {
            return fail(from, command.line, "include cycle: '" + f.path + "' is already being run");
        }
        if (open.size() + 1 >= kDeepestInclude) {
            return fail(from, command.line, "includes nested too deeply");
        }
        if (f.tooLong || (f.readable && length + f.bytes > kLongestScript)) {
            return fail(from, command.line,
                        "the included script '" + f.path + "' makes the script longer than 64 MB");
        }
        if (!f.readable) {
            return fail(from, command.line, "cannot read the included script '" + f.path + "'");
        }
        if (lines + f.lines > kMostScriptLines) {
            return fail(from, command.line,
                        "the included script '" + f.path + "' makes the script longer than " +
                            kMostLinesText + " lines");
        }
        length += f.bytes;
        lines += f.lines;
        open.push_back(&f.identity);
        const bool ok = load(f.path, f.parsed);
        open.pop_back();
        return ok;
    }
};

}  // namespace

bool readScriptText(const std::string& path, std::size_t limit, std::string& text, bool& tooLong) {
    tooLong = false;
    text.clear();
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    char chunk[65536];
    while (in) {
        in.read(chunk, sizeof chunk);
        // The last read usually comes up short and fails the stream, but gcount still tells how
        // many bytes of it to keep.
        text.append(chunk, static_cast<std::size_t>(in.gcount()));
        if (text.size() > limit) {
            tooLong = true;
            text.clear();
            return false;
        }
    }
    // Reaching the end sets the fail and end flags, not bad, so only a real read error gives false
    // here.
    return !in.bad();
}

Script loadScript(const std::string& path, std::string_view text) {
    Loader loader;
    loader.top = path;
    std::error_code ec;
    loader.topIdentity = fs::weakly_canonical(path, ec);
    loader.loadTop(text);
    return std::move(loader.out);
}

}  // namespace script
