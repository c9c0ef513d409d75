#include "engine/platform/web/web_settings.h"

#include <emscripten.h>

#include <iostream>
#include <string>
#include <utility>

#include "engine/platform/sdl/sdl_settings_file.h"

// Mounts the folder on IndexedDB and fills it from there, then calls back into C++ with
// whether the folder is kept there. A storage that does not answer within 3 s of being asked
// (the page asks as it starts, see Module.storageAnswers) is left alone: the game starts with
// a folder that lasts as long as the page, and a late answer is ignored.
// JavaScript, which the formatter would take apart.
// clang-format off
EM_JS(void, chaat_mount_browser_storage, (const char* folderName, int waitMs), {
    var folder = UTF8ToString(folderName);
    var answered = false;
    var mounted = false;
    var ready = function(kept) {
        if (answered) return;
        answered = true;
        _chaat_browser_storage_ready(kept ? 1 : 0);
    };
    var silent = function() {
        if (answered) return;
        console.error("chaat-corner: the browser's storage did not answer within " + waitMs / 1000 +
                      " s: playing without the stored setting (music on)");
        // What a late answer would bring into the folder stays out of the game's.
        if (mounted) {
            FS.unmount(folder);
        } else {
            FS.mkdir(folder);
        }
        ready(false);
    };
    if (typeof indexedDB === 'undefined') {
        console.error('chaat-corner: this browser keeps no settings for the page');
        FS.mkdir(folder);
        ready(false);
        return;
    }
    var mount = function() {
        setTimeout(silent, waitMs);
        FS.mkdir(folder);
        FS.mount(IDBFS, {}, folder);
        mounted = true;
        FS.syncfs(
            true, function(error) {
                if (error) console.error('chaat-corner: the stored settings cannot be read: ' + error);
                ready(true);
            });
    };
    Promise.resolve(Module['storageAnswers']).then(function(answers) {
        if (answers === false) {
            silent();
        } else {
            mount();
        }
    });
});
// clang-format on

// Copies the folder to IndexedDB. A write while a copy is under way is copied after it.
// JavaScript, which the formatter would take apart.
// clang-format off
EM_JS(void, chaat_store_browser_storage, (), {
    var storage = Module['chaatStorage'] = Module['chaatStorage'] || {busy : false, again : false};
    if (storage.busy) {
        storage.again = true;
        return;
    }
    var store = function() {
        storage.busy = true;
        storage.again = false;
        FS.syncfs(
            false, function(error) {
                if (error) {
                    console.error('chaat-corner: the settings were not stored: ' + error);
                } else {
                    console.log('chaat-corner: settings stored');
                }
                if (storage.again) {
                    store();
                } else {
                    storage.busy = false;
                }
            });
    };
    store();
});
// clang-format on

namespace eng {
namespace {

constexpr const char* kFolder = "/chaat-corner";
constexpr const char* kFile = "/chaat-corner/settings.txt";
constexpr int kStorageWaitMs = 3000;

std::function<void(std::unique_ptr<SettingsStorage>)>& readyCall() {
    static std::function<void(std::unique_ptr<SettingsStorage>)> call;
    return call;
}

class BrowserSettings : public SettingsStorage {
  public:
    explicit BrowserSettings(bool kept) : kept_(kept) {
        if (const std::optional<std::string> why = whySettingsCannotBeKept(kFile)) {
            std::cerr << "chaat-corner: the settings are not kept: " << *why << "\n";
        }
    }

    std::optional<std::string> read() override { return file_->read(); }

    bool write(const std::string& text) override {
        if (!file_->write(text)) return false;
        if (kept_) chaat_store_browser_storage();
        return true;
    }

  private:
    std::unique_ptr<SettingsStorage> file_ = openSettingsFile(kFile);
    bool kept_;
};

}  // namespace

void openBrowserSettings(std::function<void(std::unique_ptr<SettingsStorage>)> ready) {
    readyCall() = std::move(ready);
    chaat_mount_browser_storage(kFolder, kStorageWaitMs);
}

}  // namespace eng

extern "C" EMSCRIPTEN_KEEPALIVE void chaat_browser_storage_ready(int kept) {
    auto call = std::move(eng::readyCall());
    call(std::make_unique<eng::BrowserSettings>(kept != 0));
}
