#pragma once

#include "engine/platform/sdl/sdl_draw_list.h"

// The floor: what a plain SDL program does to show the same picture, with nothing of the
// engine in between. Makes every call of `list` as it stands, in order, and presents.
void drawPlainSdlFrame(SDL_Renderer* renderer, const eng::SdlDrawList& list);

// Waits until everything handed to the renderer so far has been drawn (a renderer may queue
// its work), so a timing covers the drawing itself.
void finishDrawing(SDL_Renderer* renderer);
