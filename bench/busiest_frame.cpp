/*
 * Saves a frame's picture quads as text and reads them back; pictureBytes is not stored, so a read
 * leaves it as it was.
 */
#include "bench/busiest_frame.h"

#include <fstream>
#include <sstream>

bool writeBusiestFrame(const std::string& path, const BusiestFrame& frame) {
    std::ofstream out(path, std::ios::trunc);
    out << frame.width << " " << frame.height << "\n";
    for (const FramePicture& p : frame.pictures) {
        out << p.path << "\t";
        for (int i = 0; i < 4; ++i) out << p.x[i] << " " << p.y[i] << " ";
        // As a plain uint8_t the alpha would be written as a character, not a number.
        out << int(p.alpha) << "\n";
    }
    return static_cast<bool>(out);
}

bool readBusiestFrame(const std::string& path, BusiestFrame& frame) {
    std::ifstream in(path);
    std::string line;
    if (!std::getline(in, line)) return false;
    std::istringstream(line) >> frame.width >> frame.height;
    // Drops what a reused frame held, so pictures do not pile up.
    frame.pictures.clear();
    while (std::getline(in, line)) {
        const std::size_t tab = line.find('\t');
        if (tab == std::string::npos) return false;
        FramePicture p;
        p.path = line.substr(0, tab);
        std::istringstream rest(line.substr(tab + 1));
        for (int i = 0; i < 4; ++i) rest >> p.x[i] >> p.y[i];
        int alpha = 255;
        rest >> alpha;
        p.alpha = static_cast<std::uint8_t>(alpha);
        // Eight coordinates and the alpha must all parse; one missing number fails the whole read.
        if (!rest) return false;
        frame.pictures.push_back(p);
    }
    return frame.width > 0 && frame.height > 0;
}
