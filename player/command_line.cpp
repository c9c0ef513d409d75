#include "player/command_line.h"

#include <charconv>
#include <functional>
#include <map>

namespace {

bool parseUnsigned(const std::string& text, std::uint32_t& out) {
    if (text.empty() || text[0] == '-' || text[0] == '+') return false;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

bool parseSize(const std::string& text, eng::Size& out) {
    constexpr std::uint32_t kLargest = 16384;
    const auto x = text.find('x');
    if (x == std::string::npos) return false;
    std::uint32_t w = 0, h = 0;
    if (!parseUnsigned(text.substr(0, x), w) || !parseUnsigned(text.substr(x + 1), h)) {
        return false;
    }
    if (w == 0 || h == 0 || w > kLargest || h > kLargest) return false;
    out = {static_cast<float>(w), static_cast<float>(h)};
    return true;
}

using ValueFlag = std::function<bool(CommandLine&, const std::string&)>;

const std::map<std::string, ValueFlag>& valueFlags() {
    static const std::map<std::string, ValueFlag> flags = {
        {"--assets", [](CommandLine& c, const std::string& v) { return c.assetDir = v, true; }},
        {"--size", [](CommandLine& c, const std::string& v) { return parseSize(v, c.windowSize); }},
        {"--seed", [](CommandLine& c, const std::string& v) { return parseUnsigned(v, c.seed); }},
        {"--settings",
         [](CommandLine& c, const std::string& v) { return c.settingsPath = v, true; }},
        {"--script", [](CommandLine& c, const std::string& v) { return c.scriptPath = v, true; }},
        {"--trace", [](CommandLine& c, const std::string& v) { return c.tracePath = v, true; }},
        {"--record", [](CommandLine& c, const std::string& v) { return c.recordPath = v, true; }},
        {"--shots", [](CommandLine& c, const std::string& v) { return c.shotsDir = v, true; }},
        {"--soak",
         [](CommandLine& c, const std::string& v) {
             c.soak = true;
             return parseUnsigned(v, c.soakSeed);
         }},
        {"--soak-runs",
         [](CommandLine& c, const std::string& v) {
             return parseUnsigned(v, c.soakRuns) && c.soakRuns > 0;
         }},
        {"--soak-events",
         [](CommandLine& c, const std::string& v) { return parseUnsigned(v, c.soakEvents); }},
    };
    return flags;
}

std::string checkCombination(const CommandLine& c) {
    if (c.checkAssets) return {};
    if (c.soak) {
        if (!c.scriptPath.empty() || !c.recordPath.empty() || c.fullscreen) {
            return "--soak plays headless on its own: no --script, --record or --fullscreen";
        }
        return {};
    }
    if (c.headless && c.scriptPath.empty()) {
        return "--headless needs --script FILE: there is no one to play";
    }
    if (!c.recordPath.empty() && c.headless) {
        return "--record needs a window: it writes what a person plays";
    }
    if (!c.recordPath.empty() && !c.scriptPath.empty()) {
        return "--record and --script cannot be used together";
    }
    if (c.fast && c.scriptPath.empty()) return "--fast only applies to --script";
    return {};
}

}  // namespace

CommandLineResult parseCommandLine(const std::vector<std::string>& args) {
    CommandLineResult result;
    CommandLine& c = result.options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& flag = args[i];
        if (flag == "--headless") {
            c.headless = true;
        } else if (flag == "--fullscreen") {
            c.fullscreen = true;
        } else if (flag == "--fast") {
            c.fast = true;
        } else if (flag == "--help" || flag == "-h") {
            c.help = true;
        } else if (flag == "--check-assets") {
            c.checkAssets = true;
            if (i + 1 < args.size() && args[i + 1].rfind("--", 0) != 0)
                c.checkAssetsDir = args[++i];
        } else if (auto it = valueFlags().find(flag); it != valueFlags().end()) {
            if (i + 1 >= args.size() || args[i + 1].empty()) {
                result.error = flag + " needs a value";
                return result;
            }
            const std::string& value = args[++i];
            if (!it->second(c, value)) {
                result.error = "bad value for " + flag + ": '" + value + "'";
                return result;
            }
        } else {
            result.error = "unknown flag '" + flag + "'";
            return result;
        }
    }
    result.error = checkCombination(c);
    return result;
}

const char* commandLineUsage() {
    return "usage: chaat-corner [flags]\n"
           "  --assets DIR        asset folder (default: the bundled pack)\n"
           "  --size WxH          window size in pixels (default 1136x640)\n"
           "  --fullscreen        full screen window\n"
           "  --seed N            random seed (default 1)\n"
           "  --settings FILE     settings file instead of the per-user one\n"
           "  --headless          no window, no audio device, simulated 60 Hz clock\n"
           "  --script FILE       play the script FILE\n"
           "  --fast              with a window, run the script unpaced\n"
           "  --trace FILE        write the trace as JSON Lines (- for standard output)\n"
           "  --record FILE       write what a person plays as a script\n"
           "  --shots DIR         folder for the pictures of 'shot' (none are taken without)\n"
           "  --check-assets [DIR]  check an asset folder against its manifest\n"
           "  --soak SEED         play each dish with random touches, from seed SEED on\n"
           "  --soak-runs N       soak runs, one seed each (default 1)\n"
           "  --soak-events N     touch and lifecycle events per soak run (default 3000)\n";
}
