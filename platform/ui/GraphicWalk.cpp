// The walk in drawing order over every canvas of a scene.
#include "platform/ui/GraphicWalk.h"

#include "platform/ui/detail/CanvasTraversal.h"

namespace engine::ui::detail {
namespace {

// Reports the graphics of each canvas in a separate depth-first walk: walkGraphics starts at the
// canvas object, and visitObject reports its graphic before descending into active children with
// the inherited state. A nested canvas with its own place in the order is skipped in the outer
// walk and let through by isCanvasRoot in its own.
void visitObject(SceneObject& object, const traversal::Inherited& above, Vec2 parentSize, bool isCanvasRoot,
                 DrawVisitor visit, void* context) {
  traversal::Node node;
  traversal::read(object, above, parentSize, node);
  if (node.startsOwnCanvas && !isCanvasRoot) return;  // drawn at its own place in the order
  if (node.graphic && !node.graphicHidden) {
    std::optional<Rect> clip;
    if (node.self.clipped) clip = node.self.clip;
    visit(context, {*node.graphic, node.graphic->transform().localToWorld(), clip, node.self.alpha});
  }
  traversal::Inherited below = traversal::forChildren(node);
  for (std::size_t i = 0; i < object.childCount(); ++i) {
    SceneObject& child = *object.child(i);
    if (child.activeInHierarchy()) visitObject(child, below, node.rect.size(), false, visit, context);
  }
}

}  // namespace

void walkGraphics(Scene& scene, DrawVisitor visit, void* context) {
  // The walk does not pass through a canvas's ancestors, so what they contribute is fetched here.
  for (Canvas* canvas : traversal::canvasesInDrawOrder(scene))
    visitObject(canvas->object(), traversal::inheritedAt(*canvas), traversal::parentSizeOf(canvas->object()), true,
                visit, context);
}

}  // namespace engine::ui::detail
