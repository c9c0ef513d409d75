#include "engine/platform/web/web_settings.h"

#include <emscripten.h>

#include <iostream>
#include <string>
#include <utility>

#include "engine/platform/sdl/sdl_settings_file.h"

// Mounts the folder on IndexedDB and fills it from there, then calls back into C++.
// JavaScript, which the formatter would take apart.
// clang-format off
EM_JS(void, chaat_mount_browser_storage, (const char* folderName), {
    var folder = UTF8ToString(folderName);
    FS.mkdir(folder);
    if (typeof indexedDB === 'undefined') {
        console.error('chaat-corner: this browser keeps no settings for the page');
        _chaat_browser_storage_ready();
        return;
    }
    FS.mount(IDBFS, {}, folder);
    FS.syncfs(
        true, function(error) {
            if (error) console.error('chaat-corner: the stored settings cannot be read: ' + error);
            _chaat_browser_storage_ready();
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

std::function<void(std::unique_ptr<SettingsStorage>)>& readyCall() {
    static std::function<void(std::unique_ptr<SettingsStorage>)> call;
    return call;
}

class BrowserSettings : public SettingsStorage {
  public:
    BrowserSettings() {
        if (const std::optional<std::string> why = whySettingsCannotBeKept(kFile)) {
            std::cerr << "chaat-corner: the settings are not kept: " << *why << "\n";
        }
    }

    std::optional<std::string> read() override { return file_->read(); }

    bool write(const std::string& text) override {
        if (!file_->write(text)) return false;
        chaat_store_browser_storage();
        return true;
    }

  private:
    std::unique_ptr<SettingsStorage> file_ = openSettingsFile(kFile);
};

}  // namespace

void openBrowserSettings(std::function<void(std::unique_ptr<SettingsStorage>)> ready) {
    readyCall() = std::move(ready);
    chaat_mount_browser_storage(kFolder);
}

}  // namespace eng

extern "C" EMSCRIPTEN_KEEPALIVE void chaat_browser_storage_ready() {
    auto call = std::move(eng::readyCall());
    call(std::make_unique<eng::BrowserSettings>());
}
