/*
 * Fetches a script, parses it as it arrives and fetches what it includes in turn, until no request
 * is open. All of this happens in browser callbacks, so one heap object carries the state between
 * them and deletes itself on the last answer, just before it reports the result.
 */
#include "web/script_download.h"

#include <emscripten/wget.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string_view>

#include "player/script_parser.h"
#include "web/page_options.h"

namespace {

namespace fs = std::filesystem;

// Lives from the first request to the last answer.
class Download {
  public:
    Download(std::string top, std::function<void(bool)> done)
        : top_(std::move(top)), done_(std::move(done)) {}

    void fetch(const std::string& name) {
        // Scripts that include each other, or one included twice, are asked for once, so the chain
        // of requests ends.
        if (!plainScriptName(name) || !asked_.insert(name).second) return;
        ++pending_;
        const std::string url = std::string("scripts/") + name;
        emscripten_async_wget_data(url.c_str(), new Request{this, name}, onLoad, onError);
    }

  private:
    struct Request {
        Download* download;
        std::string name;
    };

    static void onLoad(void* arg, void* data, int size) {
        Request* request = static_cast<Request*>(arg);
        // This must come before answered(), because it requests the includes while this request
        // still counts. With one open request and two new includes, pending_ goes 1, 3, 2; the
        // other order would reach 0 and delete the object too early.
        request->download->loaded(request->name,
                                  std::string_view(static_cast<const char*>(data), size));
        request->download->answered(request);
    }

    static void onError(void* arg) {
        Request* request = static_cast<Request*>(arg);
        // A failed include does not change the result.
        if (request->name == request->download->top_) request->download->topFound_ = false;
        request->download->answered(request);
    }

    void loaded(const std::string& name, std::string_view text) {
        const fs::path file = fs::path(kPageScriptFolder) / name;
        std::error_code ec;
        fs::create_directories(file.parent_path(), ec);
        std::ofstream(file, std::ios::binary) << text;
        for (const script::Command& command : script::parseScript(text).commands) {
            if (command.kind != script::Command::Kind::Include) continue;
            // Includes are relative to the including script: "a/b" including "../c" asks for "c".
            const fs::path included =
                (fs::path(name).parent_path() / command.file).lexically_normal();
            fetch(included.generic_string());
        }
    }

    void answered(Request* request) {
        delete request;
        if (--pending_ > 0) return;
        // Taken out first, since the members are gone after the delete.
        const auto done = std::move(done_);
        const bool found = topFound_;
        delete this;
        done(found);
    }

    std::string top_;
    std::function<void(bool)> done_;
    std::set<std::string> asked_;
    int pending_ = 0;
    bool topFound_ = true;
};

}  // namespace

void downloadScripts(const std::string& name, std::function<void(bool found)> done) {
    if (!plainScriptName(name)) {
        done(false);
        return;
    }
    auto* download = new Download(name, std::move(done));
    download->fetch(name);
}
