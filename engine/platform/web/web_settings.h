#pragma once

#include <functional>
#include <memory>

#include "engine/interfaces/settings_storage.h"

namespace eng {

// The settings in the browser's storage for the page (IndexedDB). The text is the desktop's
// settings file, written the desktop's way (a temporary file renamed over the old one) into a
// folder that is copied to IndexedDB after every write, the whole change in one transaction:
// a page closed at any moment leaves the old text or the new one. The console says
// "chaat-corner: settings stored" each time a copy has landed.
//
// `ready` is called with the storage once the folder holds what earlier visits stored; a
// browser that keeps nothing for the page, or a storage that does not answer within 3 s (the
// console says so), gives a storage that lasts as long as the page.
void openBrowserSettings(std::function<void(std::unique_ptr<SettingsStorage>)> ready);

}  // namespace eng
