// Draws DrawLists onto the engine screen: a window, or an offscreen picture.
#pragma once

#include "platform/core/Math.h"
#include "platform/render/DrawList.h"
#include "platform/render/Bitmap.h"
#include "platform/render/TextureStore.h"

namespace engine {

class RenderBackend {
 public:
  virtual ~RenderBackend() = default;

  // The engine screen in pixels (the logical resolution, whatever the window's real size).
  virtual Vec2 screenSize() const = 0;
  virtual void beginFrame(Color background) = 0;
  // Any number of lists per frame, drawn in order; textures whose version changed are uploaded.
  virtual void draw(const DrawList& list, const TextureStore& textures) = 0;
  virtual void endFrame() = 0;
  // The pixels drawn so far (rows from the top).
  virtual Bitmap capture() = 0;
};

}  // namespace engine
