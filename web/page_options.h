#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What the page was asked to do, from its address: `?seed=3&trace=console&fast` and
// `script=NAME`, NAME a script under the page's scripts folder
// (`script=stretches/launch_to_kitchen_sev_puri.script`). `fast=S` plays the script unpaced
// only until S whole seconds of the game's time, and paced from there, so that a moment deep
// in a play-through can be watched (or measured) at its own pace without waiting for the way
// there.
struct PageOptions {
    std::uint32_t seed = 1;
    bool traceToConsole = false;
    std::string script;  // relative to the scripts folder; empty: a person plays
    bool fast = false;
    std::optional<std::uint32_t> fastUntilSeconds;  // with `fast`: paced from then on
};

struct PageOptionsResult {
    PageOptions options;
    // One line for each option that was not understood and is left out; the rest apply.
    std::vector<std::string> problems;
};

// Reads the query part of the address, with or without its '?'. Names and values may be
// percent-encoded.
PageOptionsResult readPageOptions(std::string_view query);

// A script the page may fetch: folders and a file name ending in ".script", each of letters,
// digits, '_', '-' and '.', none starting with '.', so that it stays inside the scripts folder.
bool plainScriptName(std::string_view name);
