// The raycast: the walk in reverse drawing order that stops at the first graphic hit.
#include "platform/ui/Raycaster.h"

#include "platform/ui/RectTransformUtility.h"
#include "platform/ui/detail/CanvasTraversal.h"

namespace engine::ui {
namespace {

bool takesRay(const traversal::Node& node, Vec2 point) {
  const Graphic* g = node.graphic;
  if (!g || !g->raycastTarget() || !node.self.blocksRaycasts) return false;
  if (node.self.clipped && !node.self.clip.contains(point)) return false;
  return RectTransformUtility::rectangleContainsScreenPoint(g->object().transform().localToWorld(), node.rect, point);
}

// Reverse drawing order: children last to first, then the object itself; a mask that misses
// the point rules out the whole subtree.
Graphic* hitObject(SceneObject& object, const traversal::Inherited& above, Vec2 parentSize, bool isCanvasRoot,
                   Vec2 point) {
  traversal::Node node;
  traversal::read(object, above, parentSize, node);
  if (node.startsOwnCanvas && !isCanvasRoot) return nullptr;
  if (object.childCount() > 0 && (!node.masksChildren || node.mask.contains(point))) {
    traversal::Inherited below = traversal::forChildren(node);
    for (std::size_t i = object.childCount(); i-- > 0;) {
      SceneObject& child = *object.child(i);
      if (!child.activeInHierarchy()) continue;
      if (Graphic* hit = hitObject(child, below, node.rect.size(), false, point)) return hit;
    }
  }
  return takesRay(node, point) ? node.graphic : nullptr;
}

}  // namespace

Graphic* raycast(Scene& scene, Vec2 screenPoint) {
  const auto& canvases = traversal::canvasesInDrawOrder(scene);
  for (std::size_t i = canvases.size(); i-- > 0;) {
    Canvas& canvas = *canvases[i];
    Vec2 parentSize = traversal::parentSizeOf(canvas.object());
    if (Graphic* hit = hitObject(canvas.object(), traversal::inheritedAt(canvas), parentSize, true, screenPoint))
      return hit;
  }
  return nullptr;
}

}  // namespace engine::ui
