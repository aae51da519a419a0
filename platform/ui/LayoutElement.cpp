// LayoutElement: overriding sizes, and marking the layout when they change.
#include "platform/ui/LayoutElement.h"

#include "platform/core/SceneObject.h"
#include "platform/scene/Registry.h"
#include "platform/ui/detail/LayoutRebuilder.h"

namespace engine::ui {

// Marks the topmost layout root above this object. The object's own activity is tested rather than
// this component's, since onDisable calls this too; in an inactive hierarchy nothing is marked.
void LayoutElement::markDirty() {
  // Also when it has just been disabled: the layout must forget it.
  if (RectTransform* rect = rectTransform(); rect && object().activeInHierarchy()) markLayoutForRebuild(*rect);
}

}  // namespace engine::ui

using engine::ui::LayoutElement;

// Binding setters instead of fields sends each written value through change(), which marks the
// layout only if the value differs.
void LayoutElement::describe(engine::scene::TypeBuilder<LayoutElement>& t) {
  t.property("ignoreLayout", &LayoutElement::ignoreLayout, &LayoutElement::setIgnoreLayout);
  t.property("minWidth", &LayoutElement::minWidth, &LayoutElement::setMinWidth);
  t.property("minHeight", &LayoutElement::minHeight, &LayoutElement::setMinHeight);
  t.property("preferredWidth", &LayoutElement::preferredWidth, &LayoutElement::setPreferredWidth);
  t.property("preferredHeight", &LayoutElement::preferredHeight, &LayoutElement::setPreferredHeight);
  t.property("flexibleWidth", &LayoutElement::flexibleWidth, &LayoutElement::setFlexibleWidth);
  t.property("flexibleHeight", &LayoutElement::flexibleHeight, &LayoutElement::setFlexibleHeight);
  // With the default of 1, a minWidth of 50 here beats 80 from a group of priority 0; at -1 the
  // group's 80 stands.
  t.property("layoutPriority", &LayoutElement::layoutPriority, &LayoutElement::setLayoutPriority);
}
