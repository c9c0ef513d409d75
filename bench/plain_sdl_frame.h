#pragma once

#include "engine/platform/sdl/sdl_draw_list.h"

// Plain SDL, with nothing of the engine in between: makes every call of `list` as it stands,
// in order, into the window (or the target a call names).
void replayDrawCalls(SDL_Renderer* renderer, const eng::SdlDrawList& list);

// The same, and presents: what a plain SDL program does to show that picture.
void drawPlainSdlFrame(SDL_Renderer* renderer, const eng::SdlDrawList& list);

// Waits until everything handed to the renderer so far has been drawn (a renderer may queue
// its work), so a timing covers the drawing itself.
void finishDrawing(SDL_Renderer* renderer);
