// A settings text of any bytes read as the game reads it, a value toggled and written back.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/clock.h"
#include "engine/settings.h"
#include "engine/trace.h"

namespace {

class Held : public eng::SettingsStorage {
  public:
    explicit Held(std::string text) : text_(std::move(text)) {}
    std::optional<std::string> read() override { return text_; }
    bool write(const std::string& text) override {
        text_ = text;
        return true;
    }

  private:
    std::string text_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    eng::Clock clock;
    eng::Trace untraced(clock);
    eng::Settings settings(
        std::make_unique<Held>(std::string(reinterpret_cast<const char*>(data), size)), untraced);
    settings.setBool("SoundOn", !settings.getBool("SoundOn", true));
    settings.flush();
    return 0;
}
