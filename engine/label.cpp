#include "engine/label.h"

#include "engine/engine.h"

namespace eng {

std::shared_ptr<Label> Label::create(const std::string& text, const std::string& fontFile,
                                     float fontSize) {
    auto label = std::make_shared<Label>();
    label->text_ = text;
    label->fontFile_ = fontFile;
    label->fontSize_ = fontSize;
    label->remeasure();
    return label;
}

void Label::setText(const std::string& text) {
    if (text == text_) return;
    text_ = text;
    remeasure();
}

void Label::remeasure() {
    Engine& e = Engine::current();
    measured_ = e.media().measureText(e.assetPath(fontFile_), fontSize_, text_);
    // A measured text proves the font file was opened; text that measures nothing proves it
    // cannot be used, and the label shows nothing.
    if (measured_.width > 0.0f) {
        e.trace().assetLoaded(fontFile_);
    } else if (text_.find_first_not_of('\n') != std::string::npos) {
        e.trace().assetMissing(fontFile_);
    }
    ++revision_;
}

}  // namespace eng
