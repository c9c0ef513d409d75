#include "player/script_include.h"

#include <filesystem>
#include <fstream>
#include <sstream>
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
        const fs::path path = fs::path(from).parent_path() / command.file;
        std::ifstream in(path, std::ios::binary);
        if (!in || fs::is_directory(path)) {
            return fail(from, command.line,
                        "cannot read the included script '" + path.string() + "'");
        }
        std::error_code ec;
        const fs::path identity = fs::weakly_canonical(path, ec);
        for (const fs::path& opened : open) {
            if (opened == identity) {
                return fail(from, command.line,
                            "include cycle: '" + path.string() + "' is already being run");
            }
        }
        if (open.size() >= kDeepestInclude) {
            return fail(from, command.line, "includes nested too deeply");
        }
        std::stringstream text;
        text << in.rdbuf();
        open.push_back(identity);
        const bool ok = load(path.string(), text.str());
        open.pop_back();
        return ok;
    }
};

}  // namespace

Script loadScript(const std::string& path, std::string_view text) {
    Loader loader;
    loader.top = path;
    std::error_code ec;
    loader.open.push_back(fs::weakly_canonical(path, ec));
    loader.load(path, text);
    return std::move(loader.out);
}

}  // namespace script
