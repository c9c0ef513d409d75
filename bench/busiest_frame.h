#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// The frame of a play-through that draws the most picture bytes, as a plain SDL program can
// draw it again: each picture file whole, blended, on the quad it covered in the window.
struct FramePicture {
    std::string path;
    float x[4] = {},
          y[4] = {};  // window pixels, y down: bottom-left, bottom-right, top-right, top-left
    std::uint8_t alpha = 255;
};

struct BusiestFrame {
    int width = 0, height = 0;
    std::vector<FramePicture> pictures;  // in drawing order
    std::size_t pictureBytes = 0;        // of the distinct pictures, decoded
};

// One line of "WIDTH HEIGHT", then a line a picture: its path, a tab, its corners and its
// alpha. False when the file cannot be written or read.
bool writeBusiestFrame(const std::string& path, const BusiestFrame& frame);
bool readBusiestFrame(const std::string& path, BusiestFrame& frame);
