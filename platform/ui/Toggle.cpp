// Toggle: flipping, its checkmark, and its place in a toggle group.
#include "platform/ui/Toggle.h"

#include "platform/scene/Registry.h"
#include "platform/ui/ToggleGroup.h"

namespace engine::ui {

void Toggle::onEnable() {
  Selectable::onEnable();
  // A toggle is listed in its group only while it is enabled, so a disabled one neither gets
  // switched off by the others nor counts as the one that is on.
  if (ToggleGroup* g = group_.get()) g->registerToggle(*this);
  showGraphic();
}

void Toggle::onDisable() {
  if (ToggleGroup* g = group_.get()) g->unregisterToggle(*this);
  Selectable::onDisable();
}

void Toggle::setGraphic(Ref<Graphic> graphic) {
  graphic_ = graphic;
  showGraphic();
}

void Toggle::setGroup(Ref<ToggleGroup> group) {
  if (group == group_) return;
  if (ToggleGroup* old = group_.get()) old->unregisterToggle(*this);
  group_ = group;
  // An inactive toggle only remembers the group here, and onEnable registers it later.
  // Registration has to come before the notice: the others may switch off only if the group can
  // find this toggle on in its list.
  if (ToggleGroup* g = group_.get(); g && isActiveAndEnabled()) {
    g->registerToggle(*this);
    if (isOn_) g->notifyToggleOn(*this);
  }
}

void Toggle::set(bool on, bool sendCallback) {
  if (on == isOn_) return;
  ToggleGroup* g = group_.get();
  bool grouped = g && g->isActiveAndEnabled() && isActiveAndEnabled();
  // The last toggle on in a group that must keep one stays on.
  if (!on && grouped && !g->allowSwitchOff() && !g->anyOtherToggleOn(*this)) return;
  // Set before the group is told. Each other toggle then runs set(false), and in a group that must
  // keep one on it is allowed to go off only because this one already reads as on.
  isOn_ = on;
  if (on && grouped) g->notifyToggleOn(*this, sendCallback);
  showGraphic();
  // Comes last, so handlers see the group and the checkmark already updated. The toggles that were
  // switched off have sent their own callbacks before this.
  if (sendCallback) onValueChanged.invoke(isOn_);
}

void Toggle::flip() {
  if (isActiveAndEnabled() && isInteractable()) setIsOn(!isOn_);
}

void Toggle::onPointerClick(PointerEventData& eventData) {
  if (eventData.button == PointerButton::Left) flip();
}

void Toggle::onSubmit(BaseEventData&) { flip(); }

void Toggle::showGraphic() {
  // Only the alpha of the tint changes, so the graphic keeps its colour while hidden.
  if (Graphic* g = graphic_.get()) g->setTint(g->tint().withAlpha(isOn_ ? 1.0f : 0.0f));
}

}  // namespace engine::ui

using engine::ui::Toggle;

void Toggle::describe(engine::scene::TypeBuilder<Toggle>& t) {
  t.base<engine::ui::Selectable>();
  // The property uses the silent setter, so writing isOn through it does not fire onValueChanged.
  // The setIsOn method below does fire it.
  t.property("isOn", &Toggle::isOn, &Toggle::setIsOnWithoutNotify);
  t.property("graphic", &Toggle::graphic, &Toggle::setGraphic);
  t.property("group", &Toggle::group, &Toggle::setGroup);
  t.field("onValueChanged", &Toggle::onValueChanged);
  t.method("setIsOn", &Toggle::setIsOn);
}
