/*
 * Checks that a label's size, its rendered pixels and the reporting of bad fonts agree with each
 * other. Labels take their size from measuring text through the font service, while the pixel
 * tests ask the media backend directly, so both routes are covered. An unusable font is not fatal:
 * the label measures zero and the trace names the file once.
 */
#include "engine/label.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine_fixture.h"

namespace {

const std::string kFont = std::string(CHAAT_SOURCE_DIR) + "/assets/ARLRDBD_0.TTF";

using LabelTest = EngineTest;

TEST_F(LabelTest, ItsSizeIsTheMeasuredTextWidestLineByLineCount) {
    auto one = eng::Label::create(eng::fonts(), "Tap to Eat...", kFont, 40);
    const eng::Size single = one->contentSize();
    EXPECT_GT(single.width, 100);
    EXPECT_GT(single.height, 30);

    auto two = eng::Label::create(eng::fonts(), "Tap to Eat...\nok", kFont, 40);
    // "ok" is the narrower line, so adding it leaves the width alone and only doubles the height.
    EXPECT_FLOAT_EQ(two->contentSize().width, single.width);
    EXPECT_FLOAT_EQ(two->contentSize().height, 2 * single.height);

    const unsigned before = two->revision();
    two->setText("ok");
    EXPECT_LT(two->contentSize().width, single.width);
    // The revision has to grow with the text, so that a holder of the old rendering can tell it is
    // stale.
    EXPECT_GT(two->revision(), before);
    EXPECT_EQ(two->imageName(), "ok");
}

TEST_F(LabelTest, AMissingFontMeasuresNothingAndRendersNothing) {
    auto label = eng::Label::create(eng::fonts(), "hello", "no_such_font.ttf", 30);
    EXPECT_EQ(label->contentSize(), (eng::Size{0, 0}));
    EXPECT_TRUE(engine->media().renderText("no_such_font.ttf", 30, "hello", eng::kWhite).empty());
}

TEST_F(LabelTest, AFontThatCannotBeUsedIsTracedMissingOnceAndItsLabelsShowNothing) {
    // One font is absent and two are damaged. Each is used by two labels with different texts, yet
    // only one trace line may appear.
    for (const char* font : {"no_such_font.ttf", "garbled_font.ttf", "cut_font.ttf"}) {
        const std::string file = std::string(CHAAT_TEST_DATA) + "/engine/" + font;
        auto first = eng::Label::create(eng::fonts(), "Tap to Eat...", file, 35);
        auto second = eng::Label::create(eng::fonts(), "00:00", file, 35);
        EXPECT_EQ(first->contentSize(), (eng::Size{0, 0})) << font;
        EXPECT_EQ(trace.where("missing-asset", {{"file", file}}).count(), 1u) << font;
    }
    // This font is usable, so a zero size from having no text must not be taken for a missing
    // file.
    auto empty = eng::Label::create(eng::fonts(), "", kFont, 35);
    EXPECT_FALSE(trace.where("missing-asset", {{"file", kFont}}).any())
        << "an empty text proves nothing about its font";
}

TEST_F(LabelTest, RenderedTextIsAsBigAsItsMeasureAndHasInk) {
    const eng::Size box = engine->media().measureText(kFont, 24, "Hi\nthere");
    const eng::Image image = engine->media().renderText(kFont, 24, "Hi\nthere", {255, 0, 0, 255});
    ASSERT_EQ(image.width, static_cast<int>(box.width));
    ASSERT_EQ(image.height, static_cast<int>(box.height));
    int inked = 0;
    // Starts at byte 3 to read alpha only; each comparison adds 0 or 1, counting pixels more than
    // half opaque.
    for (std::size_t i = 3; i < image.rgba.size(); i += 4) inked += image.rgba[i] > 128;
    EXPECT_GT(inked, 20);
}

TEST_F(LabelTest, SpacesEndingALineTakeNoRoomSoTheLineIsCentredOnItsWords) {
    const std::string spaced = "Choose Your Favorite \nFlavor of Pani...";
    const std::string plain = "Choose Your Favorite\nFlavor of Pani...";
    EXPECT_EQ(engine->media().measureText(kFont, 35, spaced),
              engine->media().measureText(kFont, 35, plain));
    const eng::Image a = engine->media().renderText(kFont, 35, spaced, eng::kWhite);
    const eng::Image b = engine->media().renderText(kFont, 35, plain, eng::kWhite);
    // Two empty images would compare equal and make the next check meaningless.
    ASSERT_FALSE(a.empty());
    // The sizes are compared first, so std::equal runs only on buffers of matching dimensions.
    EXPECT_TRUE(a.width == b.width && a.height == b.height &&
                std::equal(a.rgba.begin(), a.rgba.end(), b.rgba.begin()))
        << "the two texts are drawn differently";
}

}  // namespace
