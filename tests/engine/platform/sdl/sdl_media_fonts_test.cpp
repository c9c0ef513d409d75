// The font file is opened once, ahead of its first text if asked, and serves every size.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <thread>

#include "engine/platform/sdl/sdl_media.h"

namespace {

const std::string kFont = std::string(CHAAT_SOURCE_DIR) + "/assets/ARLRDBD_0.TTF";
// The line break makes both measuring and drawing deal with more than one line.
const std::string kText = "Add ingredient into \nPan and Mix it..";

TEST(SdlFonts, OneOpeningServesEverySizeAsAFontOpenedAtThatSize) {
    const std::unique_ptr<eng::Media> shared = eng::createSdlMedia();
    // Opened on another thread, as the launch opens it while the window opens.
    std::thread([&] { shared->openFont(kFont); }).join();
    // Size 35 comes back at the end to show that the sizes used in between leave nothing behind in
    // the shared font.
    for (const float size : {35.0f, 12.0f, 60.0f, 35.0f}) {
        SCOPED_TRACE(size);
        // A new instance each round has only ever seen this one size, which makes it the reference
        // for the shared one.
        const std::unique_ptr<eng::Media> fresh = eng::createSdlMedia();
        const eng::Size measured = shared->measureText(kFont, size, kText);
        // Without this check, two fonts that both failed to open would measure 0 by 0 and agree.
        EXPECT_GT(measured.width, 0.0f);
        EXPECT_EQ(measured, fresh->measureText(kFont, size, kText));
        const eng::Image drawn = shared->renderText(kFont, size, kText, {255, 255, 255, 255});
        const eng::Image alone = fresh->renderText(kFont, size, kText, {255, 255, 255, 255});
        ASSERT_EQ(drawn.width, alone.width);
        ASSERT_EQ(drawn.height, alone.height);
        EXPECT_TRUE(
            std::equal(drawn.rgba.begin(), drawn.rgba.end(), alone.rgba.begin(), alone.rgba.end()));
    }
}

TEST(SdlFonts, AFontThatDoesNotOpenMeasuresNothingAtAnySize) {
    const std::unique_ptr<eng::Media> media = eng::createSdlMedia();
    media->openFont("/no/such/font.ttf");
    // A second size shows that the failure holds for the font, not just for the first size tried.
    for (const float size : {35.0f, 12.0f})
        EXPECT_EQ(media->measureText("/no/such/font.ttf", size, kText), (eng::Size{0, 0})) << size;
}

}  // namespace
