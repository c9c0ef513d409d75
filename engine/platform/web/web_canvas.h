#pragma once

#include "engine/geometry.h"
#include "engine/interfaces/renderer.h"

namespace eng {

// The page's canvas, which the page's style sizes to fill the page (in portrait: to the
// landscape size the device will have when turned).

// Its size in device pixels: its size on the page times the device's pixel ratio. These are
// the game's window pixels.
Size canvasPixels();

// Whether the page is taller than wide, so that it shows the picture asking for the device to
// be turned instead of the game.
bool pageIsPortrait();

// Views on the canvas: an SDL window of the size asked for, drawn through WebGL. The page
// keeps its own title. A frame drawn at fewer pixels goes into a smaller store of the canvas's,
// which the browser stretches over the canvas's place on the page.
ViewFactory canvasViews();

}  // namespace eng
