// The render backend over SDL_Renderer, for a window or for an offscreen picture.
#pragma once

#include <memory>

#include "platform/render/RenderBackend.h"

struct SDL_Window;

namespace engine {

// Draws into `window` (made by the app layer, ideally high-DPI aware), showing a logical screen of
// width × height scaled to fit with letterboxing. Null, with a log line, when SDL cannot.
std::unique_ptr<RenderBackend> makeWindowBackend(SDL_Window* window, int width, int height);

// Draws with SDL's software renderer into an RGBA picture of width × height. Needs no display and
// no video initialisation; the same draw lists always give the same bytes.
std::unique_ptr<RenderBackend> makeOffscreenBackend(int width, int height);

}  // namespace engine
