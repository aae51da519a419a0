// Layout is rebuilt only where something was marked: a marked rectangle climbs to the topmost
// parent that a layout group controls (its layout root), and the layout phase rebuilds each
// marked root once. A frame with nothing marked costs nothing here.
#pragma once

#include "platform/core/RectTransform.h"

namespace engine {
class Scene;
}

namespace engine::ui {

// Asks for the layout that `rect` takes part in to be rebuilt in this frame's layout phase.
void markLayoutForRebuild(RectTransform& rect);
// Rebuilds every marked root of the scene; returns whether there was any.
bool rebuildMarkedLayouts(Scene& scene);
// Rebuilds the layout under `root` at once: horizontal sizes children first, horizontal
// placement parents first, then the same vertically.
void forceRebuildLayoutImmediate(RectTransform& root);

}  // namespace engine::ui
