#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "tests/support/text_file.h"

namespace harness {

// The pack's own click with one byte of its ID3 tag changed: the length of the title frame
// (byte 73, 0x00 -> 0x80) now runs far past the tag, while every MPEG frame is intact.
inline std::string clickWithDamagedTag() {
    std::string bytes = readFile(CHAAT_SOURCE_DIR "/assets/PlayButton.mp3");
    EXPECT_GT(bytes.size(), 73u);
    if (bytes.size() <= 73) return bytes;
    EXPECT_EQ(bytes[73], '\x00') << "the pack's click has changed";
    bytes[73] = '\x80';
    return bytes;
}

inline void writeClickWithDamagedTag(const std::string& path) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << clickWithDamagedTag();
}

}  // namespace harness
