// The per-object step shared by the drawing walk and the raycaster, and the canvases' order.
#include "platform/ui/detail/CanvasTraversal.h"

#include <algorithm>

#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Mask.h"
#include "platform/ui/RectTransformUtility.h"

namespace engine::ui::traversal {
namespace {

// Works out what each object of a canvas tree inherits and passes on, and sorts canvases for
// drawing. The state flows from the top down: read combines the state from above with an object's
// live components into a Node, and forChildren turns that Node into the state for the next level.
// inheritedAt repeats this pair over a canvas's ancestors, so that a walk can begin at a canvas
// inside the tree. The working vectors are static and reused between calls, so these functions
// must not run on two threads at once.
int depthOf(const SceneObject* o) {
  int depth = 0;
  for (; o->parent(); o = o->parent()) ++depth;
  return depth;
}

// Pre-order position in the hierarchy, without building paths.
bool comesBefore(const SceneObject* a, const SceneObject* b) {
  int da = depthOf(a), db = depthOf(b);
  const SceneObject* upA = a;
  const SceneObject* upB = b;
  for (; da > db; --da) upA = upA->parent();
  for (; db > da; --db) upB = upB->parent();
  // Meeting here means that one object is above the other or that both are the same. If a had to
  // climb, it is the descendant and comes later; an object compared with itself gives false, as
  // the strict ordering of std::sort requires.
  if (upA == upB) return a != upA ? false : b != upB;  // an ancestor comes before its descendants
  // Objects under different scene roots climb until both parents are null, and the sibling indexes
  // of the roots then decide.
  while (upA->parent() != upB->parent()) {
    upA = upA->parent();
    upB = upB->parent();
  }
  return upA->siblingIndex() < upB->siblingIndex();
}

// RectTransform::rect() with the parent's size already known.
Rect rectUnder(const RectTransform& r, Vec2 parentSize) {
  // With anchors 0 to 1, a parent 200 wide and a size delta of -20, the width is 180; a pivot of
  // 0.5 then puts the left edge at -90.
  Vec2 size = Vec2::scale(parentSize, r.anchorMax() - r.anchorMin()) + r.sizeDelta();
  return {-r.pivot().x * size.x, -r.pivot().y * size.y, size.x, size.y};
}

}  // namespace

Vec2 parentSizeOf(const SceneObject& object) {
  const SceneObject* parent = object.parent();
  return parent && parent->rectTransform() ? parent->rectTransform()->rect().size() : Vec2{};
}

// Sets the fields of a reused node afresh except node.mask, which is written only when
// masksChildren is true, so test that flag before reading it.
void read(SceneObject& object, const Inherited& above, Vec2 parentSize, Node& node) {
  const RectTransform* rect = object.rectTransform();
  node.graphic = nullptr;
  node.startsOwnCanvas = node.graphicHidden = node.masksChildren = false;
  node.rect = rect ? rectUnder(*rect, parentSize) : Rect{};
  node.self = above;
  const Mask* mask = nullptr;
  bool rectMask = false;
  for (std::size_t i = 1, n = object.componentCount(); i < n; ++i) {
    Component* c = object.component(i);
    UiRole role = uiRoleOf(*c);
    if (role == UiRole::None || !c->isActiveAndEnabled()) continue;
    switch (role) {
      case UiRole::Graphic:
        if (!node.graphic) node.graphic = static_cast<Graphic*>(c);
        break;
      case UiRole::Canvas:
        node.startsOwnCanvas = node.startsOwnCanvas || static_cast<Canvas*>(c)->sortsOnItsOwn();
        break;
      case UiRole::CanvasGroup: {
        auto* group = static_cast<CanvasGroup*>(c);
        // Such a group replaces the inherited values instead of combining with them: under an
        // alpha of 0.5, a group of 0.8 gives 0.8, not 0.4. The clip from above stays in force
        // either way.
        if (group->ignoreParentGroups()) {
          node.self.alpha = group->alpha();
          node.self.blocksRaycasts = group->blocksRaycasts();
        } else {
          node.self.alpha *= group->alpha();
          node.self.blocksRaycasts = node.self.blocksRaycasts && group->blocksRaycasts();
        }
        break;
      }
      case UiRole::Mask:
        if (!mask) mask = static_cast<Mask*>(c);
        break;
      case UiRole::RectMask2D:
        rectMask = true;
        break;
      case UiRole::None:
        break;
    }
  }
  // Decided after the loop because a mask and its graphic may come in either order. A Mask without
  // a live graphic masks nothing, while a RectMask2D needs only the rectangle.
  node.masksChildren = rect && (rectMask || (mask && node.graphic));
  if (node.masksChildren) {
    node.mask = RectTransformUtility::screenBounds(rect->localToWorld(), node.rect);
    if (above.clipped) node.mask = above.clip.intersect(node.mask);
  }
  node.graphicHidden = mask && node.graphic && !mask->showMaskGraphic();
}

Inherited forChildren(const Node& node) {
  Inherited state = node.self;
  // The object's own mask goes only into this copy; node.self still holds the clip that came from
  // above.
  if (node.masksChildren) {
    state.clipped = true;
    state.clip = node.mask;
  }
  return state;
}

Inherited inheritedAt(Canvas& canvas) {
  static std::vector<SceneObject*> chain;
  chain.clear();
  for (SceneObject* o = canvas.object().parent(); o; o = o->parent()) chain.push_back(o);
  Inherited state = kNothingAbove;
  Node node;
  // The chain was gathered from the parent upwards, so it is read backwards to start at the root.
  // The canvas's own components are not included.
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    read(**it, state, parentSizeOf(**it), node);
    state = forChildren(node);
  }
  return state;
}

// The result refers to one static vector that the next call, for whichever scene, clears and
// refills; copy it to keep it longer.
const std::vector<Canvas*>& canvasesInDrawOrder(Scene& scene) {
  static std::vector<Canvas*> order;
  order.clear();
  for (Canvas* c : Canvas::all(scene))
    if (c->sortsOnItsOwn()) order.push_back(c);
  std::sort(order.begin(), order.end(), [](const Canvas* a, const Canvas* b) {
    if (a->sortingOrder() != b->sortingOrder()) return a->sortingOrder() < b->sortingOrder();
    return comesBefore(&a->object(), &b->object());
  });
  return order;
}

}  // namespace engine::ui::traversal
