// The words drawn into the pack's pictures ("FLOUR" on its bag, "OIL" on its bottle) stand
// inside the label they are printed on, clear of its edges. The pictures' sources say where
// each word and its label are; the word's letters are drawn with the game's own font, the font
// the pictures are drawn in, to see where they reach.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <optional>
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "engine/platform/sdl/sdl_media.h"

namespace fs = std::filesystem;

namespace {

const std::string kSources = std::string(CHAAT_SOURCE_DIR) + "/tools/assets/svg";
const std::string kFont = std::string(CHAAT_SOURCE_DIR) + "/assets/ARLRDBD_0.TTF";
// The font's line stands this share of its height above the baseline (DejaVu Sans Bold: an
// ascent of 26 in a line of 33 pixels at 28 pixels a letter).
constexpr float kAscentShare = 26.0f / 33.0f;
// What a word keeps clear of its label's inner edge, in the picture's pixels.
constexpr float kMargin = 2.0f;

struct Box {
    float left, top, right, bottom;  // y down, as the picture's source counts
    bool holds(float x, float y) const {
        return left <= x && x <= right && top <= y && y <= bottom;
    }
    float area() const { return (right - left) * (bottom - top); }
};

float number(const pugi::xml_node& node, const char* attribute) {
    return node.attribute(attribute).as_float();
}

bool centred(const pugi::xml_node& text) {
    return std::string(text.attribute("text-anchor").value()) == "middle";
}

// Where the letters of `word` are drawn, written at (x, baseline) at `size` pixels a letter,
// centred on x or starting there, an outline of `outline` round them.
Box inkOf(eng::Media& media, const std::string& word, float size, float x, float baseline,
          bool centredOnX, float outline) {
    const eng::Image line = media.renderText(kFont, size, word, eng::kWhite);
    int left = line.width, right = -1, top = line.height, bottom = -1;
    for (int row = 0; row < line.height; ++row) {
        for (int column = 0; column < line.width; ++column) {
            if (line.rgba[(static_cast<std::size_t>(row) * line.width + column) * 4 + 3] == 0)
                continue;
            left = std::min(left, column), right = std::max(right, column);
            top = std::min(top, row), bottom = std::max(bottom, row);
        }
    }
    if (right < 0) return {0, 0, 0, 0};
    const float lineLeft = centredOnX ? x - line.width / 2.0f : x;
    const float lineTop = baseline - std::round(line.height * kAscentShare);
    return {lineLeft + left - outline, lineTop + top - outline, lineLeft + right + 1 + outline,
            lineTop + bottom + 1 + outline};
}

// A shape that no transform moves: the boxes of the source are where they are drawn.
bool unmoved(pugi::xml_node node) {
    for (; node; node = node.parent())
        if (node.attribute("transform")) return false;
    return true;
}

TEST(PictureWords, EveryWordFitsInsideTheLabelItIsPrintedOn) {
    std::unique_ptr<eng::Media> media = eng::createSdlMedia();
    int words = 0;
    for (const fs::directory_entry& entry : fs::directory_iterator(kSources)) {
        if (entry.path().extension() != ".svg") continue;
        const std::string picture = entry.path().filename().string();
        pugi::xml_document svg;
        ASSERT_TRUE(svg.load_file(entry.path().c_str())) << picture;
        // Each label, inside its outline.
        std::vector<Box> labels;
        for (const pugi::xpath_node& found : svg.select_nodes("//*[local-name()='rect']")) {
            const pugi::xml_node rect = found.node();
            if (!unmoved(rect)) continue;
            const float line =
                rect.attribute("stroke") && std::string(rect.attribute("stroke").value()) != "none"
                    ? number(rect, "stroke-width") / 2
                    : 0.0f;
            const float x = number(rect, "x"), y = number(rect, "y");
            labels.push_back({x + line, y + line, x + number(rect, "width") - line,
                              y + number(rect, "height") - line});
        }
        for (const pugi::xpath_node& found : svg.select_nodes("//*[local-name()='text']")) {
            const pugi::xml_node text = found.node();
            const std::string word = text.child_value();
            ASSERT_TRUE(unmoved(text)) << picture << ": '" << word << "' is moved by a transform";
            ++words;
            const float x = number(text, "x"), baseline = number(text, "y");
            const float size = number(text, "font-size");
            const Box box = inkOf(*media, word, size, x, baseline, centred(text),
                                  number(text, "stroke-width") / 2);
            ASSERT_GT(box.right, box.left)
                << picture << ": the font draws nothing of '" << word << "'";
            std::optional<Box> label;
            for (const Box& candidate : labels)
                if (candidate.holds(x, baseline) && (!label || candidate.area() < label->area()))
                    label = candidate;
            ASSERT_TRUE(label) << picture << ": '" << word << "' is printed on no label";
            EXPECT_TRUE(box.left >= label->left + kMargin && box.right <= label->right - kMargin &&
                        box.top >= label->top + kMargin && box.bottom <= label->bottom - kMargin)
                << picture << ": '" << word << "' spans (" << box.left << ", " << box.top << ") - ("
                << box.right << ", " << box.bottom << "), its label (" << label->left << ", "
                << label->top << ") - (" << label->right << ", " << label->bottom << ") less "
                << kMargin << " px all round";
        }
    }
    EXPECT_GE(words, 10) << "the pictures' words were not found";
}

}  // namespace
