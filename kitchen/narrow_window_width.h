#pragma once

namespace kitchen {

// Window widths (in pixels) on which the water cup, the oil bottle and the last hint take
// their alternative places.
inline constexpr bool isSpecialWidth(float width) {
    return width == 1536.0f || width == 1024.0f || width == 768.0f;
}

}  // namespace kitchen
