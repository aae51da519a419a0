// The render backend for headless frames: our own span-based rasteriser drawing into a picture
// in memory. Needs no display and no video initialisation; the same draw lists always give the
// same bytes.
#pragma once

#include <memory>

#include "platform/render/RenderBackend.h"

namespace engine {

// An engine screen of width × height drawn `shrink` times smaller on each side (at least one
// pixel): small pictures are drawn small rather than shrunk from a full one.
[[nodiscard]] std::unique_ptr<RenderBackend> makeOffscreenBackend(int width, int height, int shrink = 1);

}  // namespace engine
