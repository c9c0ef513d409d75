#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "engine/engine.h"
#include "engine/platform/web/browser_frames.h"
#include "engine/platform/web/web_platform.h"
#include "player/script_runner.h"
#include "web/page_options.h"

// The game in a browser page, as the desktop player runs it in a window: options from the
// page's address, the settings in the browser's storage, then the launch and the frames from
// the browser's frame callback. A person plays by touch or mouse; a script named by the
// address plays first (unpaced with `fast`), and the person after it. With `trace=console`
// every trace line goes to the page's console as it is written.
//
// Made once, for the life of the page.
class WebPlayer {
  public:
    void begin(std::string_view query);
    // The game's own time since launch (0 before it starts), for what watches the page.
    double gameSeconds() const;

  private:
    void settingsReady(std::unique_ptr<eng::SettingsStorage> settings);
    void launch(bool scriptFound);
    // The script named by the address, understood; none when it cannot be had.
    std::optional<script::Script> loadPageScript(bool found);
    void frame();
    // The page was hidden or shown: the game hears of it now, not at the next frame.
    void visibilityChanged();
    void scriptEnded();

    PageOptions options_;
    std::unique_ptr<eng::SettingsStorage> settings_;
    std::unique_ptr<eng::Engine> engine_;
    std::unique_ptr<eng::WebPlatform> platform_;
    std::optional<script::Script> script_;
    std::optional<script::Runner> runner_;
    eng::BrowserFrames frames_;
};
