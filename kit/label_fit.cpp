#include "kit/label_fit.h"

#include <algorithm>

namespace kit {

void fitLabel(eng::Label& label, const eng::Rect& area, float margin) {
    const eng::Vec2 at = label.position();
    // The text spreads evenly about the point it is centred on.
    const float halfWidth = std::min(at.x - area.minX(), area.maxX() - at.x) - margin;
    const float halfHeight = std::min(at.y - area.minY(), area.maxY() - at.y) - margin;
    const eng::Size text = label.contentSize();
    float scale = 1.0f;
    if (text.width > 0) scale = std::min(scale, 2.0f * halfWidth / text.width);
    if (text.height > 0) scale = std::min(scale, 2.0f * halfHeight / text.height);
    label.setScale(std::max(scale, 0.0f));
}

}  // namespace kit
