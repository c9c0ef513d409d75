// A script of any text, parsed line by line as the player parses one.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "player/script_parser.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    script::parseScript(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
