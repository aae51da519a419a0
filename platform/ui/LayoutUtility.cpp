// Combining the layout sizes of the elements on one object by priority.
#include "platform/ui/detail/LayoutUtility.h"

#include <algorithm>

#include "platform/core/SceneObject.h"
#include "platform/ui/LayoutInterfaces.h"

namespace engine::ui::LayoutUtility {
namespace {

// Asks each enabled layout element of the object for one size and lets the highest priority
// decide. The fallback is returned when none of them sets it.
template <class Size>
float property(const RectTransform& rect, Size size, float fallback) {
  float value = fallback;
  int priority = -1000000;
  const SceneObject& o = rect.object();
  for (std::size_t i = 1; i < o.componentCount(); ++i) {
    Component* c = o.component(i);
    auto* element = dynamic_cast<ILayoutElement*>(c);
    if (!element || !c->isActiveAndEnabled()) continue;
    float v = size(*element);
    // Unset sizes are skipped before priorities are compared, so an element of high priority that
    // reports -1 leaves the decision to the lower ones. Zero counts as set.
    if (v < 0) continue;
    int p = element->layoutPriority();
    if (p > priority) {
      priority = p;
      value = v;
    } else if (p == priority && v > value) {
      // Among equal priorities the larger size wins, so the order of the components does not
      // matter.
      value = v;
    }
  }
  return value;
}

}  // namespace

float minSize(const RectTransform& rect, int axis) {
  return axis == 0 ? property(
                         rect, [](ILayoutElement& e) { return e.minWidth(); }, 0)
                   : property(
                         rect, [](ILayoutElement& e) { return e.minHeight(); }, 0);
}

float preferredSize(const RectTransform& rect, int axis) {
  float preferred = axis == 0 ? property(
                                    rect, [](ILayoutElement& e) { return e.preferredWidth(); }, 0)
                              : property(
                                    rect, [](ILayoutElement& e) { return e.preferredHeight(); }, 0);
  // The preferred size is never below the minimum, even when different elements supply them: a
  // minimum of 120 with a preferred size of 80 gives 120.
  return std::max(minSize(rect, axis), preferred);
}

// Without any flexible size set the result is 0, so callers never see the -1.
float flexibleSize(const RectTransform& rect, int axis) {
  return axis == 0 ? property(
                         rect, [](ILayoutElement& e) { return e.flexibleWidth(); }, 0)
                   : property(
                         rect, [](ILayoutElement& e) { return e.flexibleHeight(); }, 0);
}

bool ignoresLayout(const RectTransform& rect) {
  const SceneObject& o = rect.object();
  for (std::size_t i = 1; i < o.componentCount(); ++i) {
    Component* c = o.component(i);
    auto* ignorer = dynamic_cast<ILayoutIgnorer*>(c);
    // One enabled ignorer that says yes is enough; priorities play no part, and a disabled one has
    // no say.
    if (ignorer && c->isActiveAndEnabled() && ignorer->ignoreLayout()) return true;
  }
  return false;
}

}  // namespace engine::ui::LayoutUtility
