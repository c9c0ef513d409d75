#pragma once

#include <memory>
#include <string>

#include "engine/node.h"

namespace eng {

class Fonts;

// Text in a TrueType font; lines split at '\n' are centred. Its size is the text as `fonts`
// (which outlive the label) measure it.
class Label : public Node {
  public:
    explicit Label(Fonts& fonts) : fonts_(fonts) {}
    static std::shared_ptr<Label> create(Fonts& fonts, const std::string& text,
                                         const std::string& fontFile, float fontSize);

    const std::string& text() const { return text_; }
    void setText(const std::string& text);
    const std::string& fontFile() const { return fontFile_; }
    float fontSize() const { return fontSize_; }

    Size contentSize() const override { return measured_; }
    const char* kindName() const override { return "label"; }
    Content content() const override { return Content::Text; }
    std::string imageName() const override { return text_; }

    // Bumped on every change, so a renderer knows when to redraw its cached picture.
    unsigned revision() const { return revision_; }

  private:
    void remeasure();

    Fonts& fonts_;
    std::string text_;
    std::string fontFile_;
    float fontSize_ = 0.0f;
    Size measured_;
    unsigned revision_ = 0;
};

}  // namespace eng
