// An on/off control: a click or submit flips it, onValueChanged tells the new state, and its
// graphic (the checkmark) shows while it is on. In a toggle group it is one of a set.
#pragma once

#include "platform/core/SceneEvent.h"
#include "platform/scene/Describe.h"
#include "platform/ui/Selectable.h"

namespace engine::ui {

class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler, public ISubmitHandler {
 public:
  static void describe(engine::scene::TypeBuilder<Toggle>& t);
  SceneEvent<bool> onValueChanged;

  [[nodiscard]] bool isOn() const { return isOn_; }
  void setIsOn(bool on) { set(on, true); }
  void setIsOnWithoutNotify(bool on) { set(on, false); }
  Ref<Graphic> graphic() const { return graphic_; }
  void setGraphic(Ref<Graphic> graphic);
  Ref<ToggleGroup> group() const { return group_; }
  void setGroup(Ref<ToggleGroup> group);

  void onPointerClick(PointerEventData& eventData) override;
  void onSubmit(BaseEventData& eventData) override;
  void onEnable() override;
  void onDisable() override;

 private:
  void set(bool on, bool sendCallback);
  void flip();
  void showGraphic();

  bool isOn_ = false;
  Ref<Graphic> graphic_;
  Ref<ToggleGroup> group_;
};

}  // namespace engine::ui
