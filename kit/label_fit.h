#pragma once

#include "engine/geometry.h"
#include "engine/label.h"

namespace kit {

// Scales `label` so that its text, centred where the label stands, lies within `area` (in its
// parent's own coordinates) with `margin` to spare on every side: down when the text is too
// long for the area, never up, so a text that fits keeps its font's size.
void fitLabel(eng::Label& label, const eng::Rect& area, float margin);

}  // namespace kit
