// Makes its toggles exclusive: turning one on turns the others off. Unless switching off is
// allowed, one of them stays on (the first, when none is on at the start).
#pragma once

#include <vector>

#include "platform/core/Ref.h"
#include "platform/scene/Describe.h"
#include "platform/ui/UiBehaviour.h"

namespace engine::ui {

class Toggle;

class ToggleGroup : public UiBehaviour {
 public:
  static void describe(engine::scene::TypeBuilder<ToggleGroup>& t);
  bool allowSwitchOff() const { return allowSwitchOff_; }
  void setAllowSwitchOff(bool allow) { allowSwitchOff_ = allow; }

  // Turns every other toggle of the group off.
  void notifyToggleOn(Toggle& toggle, bool sendCallback = true);
  void registerToggle(Toggle& toggle);
  void unregisterToggle(Toggle& toggle);
  bool anyTogglesOn() const;
  bool anyOtherToggleOn(const Toggle& toggle) const;
  // With switching off not allowed: one toggle on (the first, if none), and only one.
  void ensureValidState();

  void onStart() override { ensureValidState(); }

 private:
  Toggle* firstActiveToggle() const;

  bool allowSwitchOff_ = false;
  std::vector<Ref<Toggle>> toggles_;
};

}  // namespace engine::ui
