/*
 * Turns the program's words into a CommandLine by way of one table, whose rows pair a flag's names
 * and help with a function that stores its value. CLI11 splits the words, the rows are then
 * applied to the result, and the first mistake ends the reading with a one-line error. Only when
 * every flag given was understood is their combination judged. The help is built from the same
 * rows, so a new flag needs a field in CommandLine and a row here.
 */
#include "player/command_line.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <charconv>
#include <map>

namespace {

// Takes decimal digits only, up to the end of the text. For "12a" from_chars stops at the "a", so
// the result is false although `out` already holds 12; a number too large for 32 bits fails
// through `ec` and leaves `out` as it was.
bool parseUnsigned(const std::string& text, std::uint32_t& out) {
    if (text.empty() || text[0] == '-' || text[0] == '+') return false;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

bool parseSize(const std::string& text, eng::Size& out) {
    constexpr std::uint32_t kLargest = 16384;
    // The first x splits the text: "800x600" gives 800 and 600, while "800x600x2" leaves "600x2"
    // as the height, which parseUnsigned refuses.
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

// What a flag does with its value (none for a switch); false for a value it cannot take.
using Apply = bool (*)(CommandLine&, const std::string&);

// The field is a template argument because a row holds a plain function pointer, which cannot
// carry the field along.
template <bool CommandLine::*kField>
bool turnOn(CommandLine& c, const std::string&) {
    c.*kField = true;
    return true;
}

template <std::string CommandLine::*kField>
bool keepText(CommandLine& c, const std::string& value) {
    c.*kField = value;
    return true;
}

template <std::uint32_t CommandLine::*kField, std::uint32_t kLeast = 0>
bool readNumber(CommandLine& c, const std::string& value) {
    // The field is written before the lower limit is tested: "--soak-runs 0" stores 0 and then
    // fails 0 >= 1, so the options are of no use after a false.
    return parseUnsigned(value, c.*kField) && c.*kField >= kLeast;
}

bool readSize(CommandLine& c, const std::string& value) {
    return parseSize(value, c.windowSize);
}

bool startSoak(CommandLine& c, const std::string& value) {
    c.soak = true;
    return parseUnsigned(value, c.soakSeed);
}

bool checkAssetsIn(CommandLine& c, const std::string& value) {
    c.checkAssets = true;
    c.checkAssetsDir = value;
    return true;
}

// With Value an empty text is refused before the row's function runs. MaybeValue passes it on, so
// a bare --check-assets leaves checkAssetsDir empty.
enum class Takes { Nothing, Value, MaybeValue };

struct Flag {
    const char* names;      // "--seed"; a short name first: "-h,--help"
    const char* valueName;  // what the help calls the value; empty for a switch
    Takes takes;
    const char* help;
    Apply apply;
};

// Every flag of the program, in the order the help lists them.
// clang-format off
constexpr Flag kFlags[] = {
    {"--assets",       "DIR",   Takes::Value,      "asset folder (default: the bundled pack)",                 &keepText<&CommandLine::assetDir>},
    {"--size",         "WxH",   Takes::Value,      "window size in pixels (default 1136x640)",                 &readSize},
    {"--fullscreen",   "",      Takes::Nothing,    "full screen window",                                       &turnOn<&CommandLine::fullscreen>},
    {"--seed",         "N",     Takes::Value,      "random seed (default 1)",                                  &readNumber<&CommandLine::seed>},
    {"--settings",     "FILE",  Takes::Value,      "settings file instead of the per-user one",                &keepText<&CommandLine::settingsPath>},
    {"--headless",     "",      Takes::Nothing,    "no window, no audio device, simulated 60 Hz clock",        &turnOn<&CommandLine::headless>},
    {"--script",       "FILE",  Takes::Value,      "play the script FILE",                                     &keepText<&CommandLine::scriptPath>},
    {"--fast",         "",      Takes::Nothing,    "with a window, run the script unpaced",                    &turnOn<&CommandLine::fast>},
    {"--trace",        "FILE",  Takes::Value,      "write the trace as JSON Lines (- for standard output)",    &keepText<&CommandLine::tracePath>},
    {"--record",       "FILE",  Takes::Value,      "write what a person plays as a script",                    &keepText<&CommandLine::recordPath>},
    {"--shots",        "DIR",   Takes::Value,      "folder for the pictures of 'shot' (none taken without)",   &keepText<&CommandLine::shotsDir>},
    {"--check-assets", "[DIR]", Takes::MaybeValue, "check an asset folder against its manifest",               &checkAssetsIn},
    {"--soak",         "SEED",  Takes::Value,      "play each dish with random touches, from seed SEED on",    &startSoak},
    {"--soak-runs",    "N",     Takes::Value,      "soak runs, one seed each (default 1)",                     &readNumber<&CommandLine::soakRuns, 1>},
    {"--soak-events",  "N",     Takes::Value,      "touch and lifecycle events per soak run (default 3000)",   &readNumber<&CommandLine::soakEvents>},
    {"-h,--help",      "",      Takes::Nothing,    "these flags",                                              &turnOn<&CommandLine::help>},
};
// clang-format on

// The flags as CLI11 reads them. It only splits the words: a flag's value, missing or bad, is
// judged here by its row, so that every mistake is told in the program's own words.
class FlagReader {
  public:
    FlagReader() : app_("", "chaat-corner") {
        // Removes CLI11's own help flag, which would clash with the table's "-h,--help" row.
        app_.set_help_flag();
        // Unknown words are collected for read() to report instead of making parse() throw.
        app_.allow_extras();
        app_.get_formatter()->label("Usage", "usage");
        app_.get_formatter()->label("OPTIONS", "flags");
        app_.get_formatter()->column_width(24);
        for (const Flag& flag : kFlags) {
            // Zero values are allowed so that a missing one gets as far as apply(), and TakeLast
            // makes a repeated flag no error: its last value stands.
            CLI::Option* option = flag.takes == Takes::Nothing
                                      ? app_.add_flag(flag.names, flag.help)
                                      : app_.add_option(flag.names, flag.help)
                                            ->type_name(flag.valueName)
                                            ->expected(0, 1)
                                            ->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
            rows_[option->group("flags")] = &flag;
        }
    }

    std::string help() const { return app_.help(); }

    CommandLineResult read(const std::vector<std::string>& args) {
        CommandLineResult result;
        // CLI11 takes the words last first.
        std::vector<std::string> words(args.rbegin(), args.rend());
        try {
            app_.parse(words);
        } catch (const CLI::ParseError& e) {
            result.error = e.what();
            return result;
        }
        if (!app_.remaining().empty()) {
            result.error = "unknown flag '" + app_.remaining().front() + "'";
            return result;
        }
        // parse_order() names a flag once for each time it was given. With "--seed 1 --seed 2" the
        // first entry already applies 2, the last value, and the second entry is skipped.
        std::vector<const CLI::Option*> seen;
        for (const CLI::Option* option : app_.parse_order()) {
            if (std::find(seen.begin(), seen.end(), option) != seen.end()) continue;
            seen.push_back(option);
            result.error = apply(*rows_.at(option), *option, result.options);
            if (!result.ok()) return result;
        }
        return result;
    }

  private:
    static std::string apply(const Flag& flag, const CLI::Option& option, CommandLine& c) {
        const std::string name = option.get_name();
        if (flag.takes == Takes::Nothing) {
            flag.apply(c, {});
            return {};
        }
        const std::vector<std::string>& values = option.results();
        const std::string value = values.empty() ? std::string() : values.back();
        if (value.empty() && flag.takes == Takes::Value) return name + " needs a value";
        if (!flag.apply(c, value)) return "bad value for " + name + ": '" + value + "'";
        return {};
    }

    CLI::App app_;
    // The keys are options owned by app_, the same pointers parse_order() hands back. Each option
    // is entered as it is added, so at() finds its row.
    std::map<const CLI::Option*, const Flag*> rows_;
};

std::string checkCombination(const CommandLine& c) {
    // An asset check plays nothing, so the flags about playing are not judged beside it.
    if (c.checkAssets) return {};
    if (c.soak) {
        if (!c.scriptPath.empty() || !c.recordPath.empty() || c.fullscreen) {
            return "--soak plays headless on its own: no --script, --record or --fullscreen";
        }
        // Skips the tests below, so --soak with --headless is accepted without a script.
        return {};
    }
    if (c.headless && c.scriptPath.empty()) {
        return "--headless needs --script FILE: there is no one to play";
    }
    // A headless run has a script by now, so the order picks the message: --headless, --script and
    // --record together are told about the window, not about the pair.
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
    CommandLineResult result = FlagReader().read(args);
    // Skipped after an error, when the options may be filled only in part.
    if (result.ok()) result.error = checkCombination(result.options);
    return result;
}

std::string commandLineUsage() {
    return FlagReader().help();
}
