// The walk in drawing order that the renderer draws from: every live graphic of the scene's
// canvases, canvases by sorting order then hierarchy order, children after their parents.
// Raycasting uses the same order (the top-most graphic is the one drawn last).
#pragma once

#include <optional>
#include <type_traits>

#include "platform/core/Math.h"
#include "platform/core/Scene.h"
#include "platform/ui/Graphic.h"

namespace engine::ui {

struct DrawItem {
  Graphic& graphic;
  const Mat4& localToScreen;
  std::optional<Rect> clip;  // screen space, when masks above clip it
  float alpha;               // the canvas groups above, multiplied
};

namespace detail {
using DrawVisitor = void (*)(void* context, const DrawItem& item);
void walkGraphics(Scene& scene, DrawVisitor visit, void* context);
}  // namespace detail

// `visit(const DrawItem&)` for each graphic to draw. Graphics hidden by their mask are left out.
template <class F>
void forEachGraphicInDrawOrder(Scene& scene, F&& visit) {
  using Visitor = std::remove_reference_t<F>;
  detail::walkGraphics(
      scene, [](void* context, const DrawItem& item) { (*static_cast<Visitor*>(context))(item); },
      const_cast<void*>(static_cast<const void*>(&visit)));
}

}  // namespace engine::ui
