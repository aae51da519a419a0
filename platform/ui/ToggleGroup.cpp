// ToggleGroup: keeping its toggles exclusive.
#include "platform/ui/ToggleGroup.h"

#include <algorithm>

#include "platform/scene/Registry.h"
#include "platform/ui/Toggle.h"

namespace engine::ui {

// Both Toggle::onEnable and Toggle::setGroup call this, so a toggle that is already listed is
// ignored.
void ToggleGroup::registerToggle(Toggle& toggle) {
  if (std::find(toggles_.begin(), toggles_.end(), Ref<Toggle>(&toggle)) == toggles_.end())
    toggles_.emplace_back(&toggle);
}

void ToggleGroup::unregisterToggle(Toggle& toggle) { std::erase(toggles_, Ref<Toggle>(&toggle)); }

void ToggleGroup::notifyToggleOn(Toggle& toggle, bool sendCallback) {
  // Goes by index because setIsOn runs callbacks, and a handler that registers another toggle may
  // reallocate the vector.
  for (std::size_t i = 0; i < toggles_.size(); ++i) {
    Toggle* other = toggles_[i].get();
    if (!other || other == &toggle) continue;
    if (sendCallback)
      other->setIsOn(false);
    else
      other->setIsOnWithoutNotify(false);
  }
}

// First means earliest registered, since toggles are appended as they enable.
Toggle* ToggleGroup::firstActiveToggle() const {
  for (const Ref<Toggle>& t : toggles_)
    if (t && t->isOn()) return t.get();
  return nullptr;
}

bool ToggleGroup::anyTogglesOn() const { return firstActiveToggle() != nullptr; }

bool ToggleGroup::anyOtherToggleOn(const Toggle& toggle) const {
  return std::any_of(toggles_.begin(), toggles_.end(),
                     [&](const Ref<Toggle>& t) { return t && t.get() != &toggle && t->isOn(); });
}

void ToggleGroup::ensureValidState() {
  // Dead references go first, so that the emptiness test is meaningful and front() below is a live
  // toggle.
  std::erase_if(toggles_, [](const Ref<Toggle>& t) { return !t; });
  if (allowSwitchOff_ || toggles_.empty()) return;
  Toggle* keep = firstActiveToggle();
  if (!keep) {
    keep = toggles_.front().get();
    keep->setIsOn(true);
  }
  // Several toggles may have been on at the start. The first one stays, and the others are
  // switched off with their callbacks.
  notifyToggleOn(*keep);
}

}  // namespace engine::ui

using engine::ui::ToggleGroup;

void ToggleGroup::describe(engine::scene::TypeBuilder<ToggleGroup>& t) {
  t.property("allowSwitchOff", &ToggleGroup::allowSwitchOff, &ToggleGroup::setAllowSwitchOff);
}
