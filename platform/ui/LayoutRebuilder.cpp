// Finding layout roots and rebuilding them: sizes children first, rectangles parents first.
#include "platform/ui/detail/LayoutRebuilder.h"

#include <algorithm>
#include <vector>

#include "platform/core/Scene.h"
#include "platform/ui/LayoutInterfaces.h"

namespace engine::ui {
namespace {

// The scene's marked roots, and those being rebuilt.
struct MarkedLayouts {
  std::vector<Ref<RectTransform>> pending, work;
};

template <class I, class F>
void forEachLive(const SceneObject& o, F&& f) {
  for (std::size_t i = 1; i < o.componentCount(); ++i) {
    Component* c = o.component(i);
    if (!c->isActiveAndEnabled()) continue;
    if (I* role = dynamic_cast<I*>(c)) f(*role);
  }
}

template <class I>
bool hasLive(const SceneObject& o) {
  bool found = false;
  forEachLive<I>(o, [&](I&) { found = true; });
  return found;
}

// Sizes are calculated children first: a parent's sizes come from its children's.
void calculate(SceneObject& o, int axis) {
  if (!o.rectTransform() || (!hasLive<ILayoutElement>(o) && !hasLive<ILayoutGroup>(o))) return;
  for (std::size_t i = 0; i < o.childCount(); ++i) calculate(*o.child(i), axis);
  forEachLive<ILayoutElement>(o, [&](ILayoutElement& e) {
    if (axis == 0)
      e.calculateLayoutInputHorizontal();
    else
      e.calculateLayoutInputVertical();
  });
}

// Rectangles are set parents first: children are placed inside their parent's final size.
// Self controllers go before the groups of the same object, which need its final size.
void control(SceneObject& o, int axis) {
  if (!o.rectTransform() || !hasLive<ILayoutController>(o)) return;
  auto apply = [axis](ILayoutController& c) {
    if (axis == 0)
      c.setLayoutHorizontal();
    else
      c.setLayoutVertical();
  };
  forEachLive<ILayoutController>(o, [&](ILayoutController& c) {
    if (dynamic_cast<ILayoutSelfController*>(&c)) apply(c);
  });
  forEachLive<ILayoutController>(o, [&](ILayoutController& c) {
    if (!dynamic_cast<ILayoutSelfController*>(&c)) apply(c);
  });
  for (std::size_t i = 0; i < o.childCount(); ++i) control(*o.child(i), axis);
}

}  // namespace

void markLayoutForRebuild(RectTransform& rect) {
  RectTransform* root = &rect;
  for (SceneObject* p = rect.object().parent(); p && p->rectTransform() && hasLive<ILayoutGroup>(*p); p = p->parent())
    root = p->rectTransform();
  if (root == &rect && !hasLive<ILayoutController>(rect.object())) return;
  auto& list = rect.object().scene().context<MarkedLayouts>().pending;
  if (std::find(list.begin(), list.end(), Ref<RectTransform>(root)) == list.end()) list.emplace_back(root);
}

void forceRebuildLayoutImmediate(RectTransform& root) {
  SceneObject& o = root.object();
  calculate(o, 0);
  control(o, 0);
  calculate(o, 1);
  control(o, 1);
}

bool rebuildMarkedLayouts(Scene& scene) {
  MarkedLayouts& marked = scene.context<MarkedLayouts>();
  if (marked.pending.empty()) return false;
  // Marks made while rebuilding wait for the next frame, so a careless controller cannot loop.
  std::vector<Ref<RectTransform>> work = std::move(marked.work);
  work.swap(marked.pending);
  for (const Ref<RectTransform>& ref : work)
    if (RectTransform* root = ref.get(); root && root->object().activeInHierarchy()) forceRebuildLayoutImmediate(*root);
  work.clear();
  marked.work = std::move(work);  // its room, for the next rebuild
  return true;
}

}  // namespace engine::ui
