/*
 * Keeps a label's measured size in step with its text: creation and each real text change end in
 * remeasure().
 */
#include "engine/label.h"

#include "engine/fonts.h"

namespace eng {

std::shared_ptr<Label> Label::create(Fonts& fonts, const std::string& text,
                                     const std::string& fontFile, float fontSize) {
    auto label = std::make_shared<Label>(fonts);
    label->text_ = text;
    label->fontFile_ = fontFile;
    label->fontSize_ = fontSize;
    label->remeasure();
    return label;
}

void Label::setText(const std::string& text) {
    // Equal text returns before the revision moves, so a renderer's cached picture stays good.
    if (text == text_) return;
    text_ = text;
    remeasure();
}

void Label::remeasure() {
    // Text that measures nothing (an unusable font) shows nothing.
    measured_ = fonts_.measure(fontFile_, fontSize_, text_);
    ++revision_;
}

}  // namespace eng
