/*
 * Flattens a script and its includes into one list of commands, in the order they would run.
 * load() parses a text and copies its commands, and include() reads a file and calls load() again
 * in place of the include line. The Loader carries the chain of open files and the total length
 * through this recursion. The first failure stops it and leaves an error with no commands.
 */
#include "player/script_include.h"

#include <filesystem>
#include <fstream>
#include <vector>

namespace script {
namespace {

namespace fs = std::filesystem;

// An include chain deeper than this is surely a mistake, even without a cycle.
constexpr std::size_t kDeepestInclude = 32;

// Lines of the top script keep an empty origin, so its messages and trace lines read as
// they did before includes existed.
struct Loader {
    std::string top;
    Script out;
    std::vector<fs::path> open;  // the files being read, outermost first
    std::size_t length = 0;      // of every text read so far

    // Dropping the commands gathered so far keeps a broken script from being run in part. Returns
    // false so callers can pass it straight up.
    bool fail(const std::string& file, int line, std::string error) {
        out.errorLine = line;
        out.errorFile = file == top ? std::string() : file;
        out.error = std::move(error);
        out.commands.clear();
        return false;
    }

    bool load(const std::string& file, std::string_view text) {
        Script parsed = parseScript(text);
        if (!parsed.ok()) return fail(file, parsed.errorLine, parsed.error);
        for (Command& command : parsed.commands) {
            if (file != top) command.origin = file;
            if (command.kind != Command::Kind::Include) {
                out.commands.push_back(std::move(command));
                continue;
            }
            if (!include(file, command)) return false;
        }
        return true;
    }

    bool include(const std::string& from, const Command& command) {
        // Paths are relative to the including file, not the working directory: `b/c.txt` in
        // `scripts/a.txt` means `scripts/b/c.txt`. An absolute path is taken as it is.
        const fs::path path = fs::path(from).parent_path() / command.file;
        std::error_code ec;
        // Opening a directory as a stream can succeed on some systems, so it is refused before
        // reading.
        if (fs::is_directory(path, ec)) {
            return fail(from, command.line,
                        "cannot read the included script '" + path.string() + "'");
        }
        // Resolved to one form, so that `./a.txt` and `a.txt` are seen as the same file in the
        // cycle check.
        const fs::path identity = fs::weakly_canonical(path, ec);
        // Only files still being read count, so including one file twice in a row is allowed.
        for (const fs::path& opened : open) {
            if (opened == identity) {
                return fail(from, command.line,
                            "include cycle: '" + path.string() + "' is already being run");
            }
        }
        // The top script is in `open` too, so a chain holds 32 files with it included.
        if (open.size() >= kDeepestInclude) {
            return fail(from, command.line, "includes nested too deeply");
        }
        std::string text;
        bool tooLong = false;
        // The limit is what earlier texts have left over. A file included twice counts twice,
        // since `length` is not lowered on return.
        if (!readScriptText(path.string(), kLongestScript - length, text, tooLong)) {
            return fail(from, command.line,
                        tooLong ? "the included script '" + path.string() +
                                      "' makes the script longer than 64 MB"
                                : "cannot read the included script '" + path.string() + "'");
        }
        length += text.size();
        open.push_back(identity);
        const bool ok = load(path.string(), text);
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
    // `text` must already be within kLongestScript: the room for includes is an unsigned
    // subtraction from it.
    loader.length = text.size();
    std::error_code ec;
    loader.open.push_back(fs::weakly_canonical(path, ec));
    // The result needs no check, as a failure is already recorded in `out`.
    loader.load(path, text);
    return std::move(loader.out);
}

}  // namespace script
