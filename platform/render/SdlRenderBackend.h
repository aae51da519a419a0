// The render backend over SDL's accelerated renderer, for a window.
#pragma once

#include <memory>

#include "platform/core/Fault.h"
#include "platform/render/RenderBackend.h"

struct SDL_Window;

namespace engine {

// A backend that draws into a window, whose screen can change with the window's shape.
class WindowRenderBackend : public RenderBackend {
 public:
  virtual void setScreenSize(Vec2 size) = 0;
};

// Draws into `window` (made by the app layer, ideally high-DPI aware), showing a logical screen of
// width × height scaled to fit with letterboxing; or why SDL cannot.
Result<std::unique_ptr<WindowRenderBackend>> makeWindowBackend(SDL_Window* window, int width, int height);

}  // namespace engine
