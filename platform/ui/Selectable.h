// Base of the controls (buttons, toggles, sliders, input fields): whether it can be used,
// the tint of its target graphic in each state (normal, highlighted under the pointer, pressed,
// selected, disabled), and navigation of the selection between controls.
#pragma once

#include <vector>

#include "platform/core/Routine.h"
#include "platform/scene/Describe.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/ColorBlock.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Navigation.h"
#include "platform/ui/UiBehaviour.h"

namespace engine::ui {

class Selectable : public UiBehaviour,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public IDeselectHandler,
                   public IMoveHandler,
                   public ICanvasGroupListener {
 public:
  static void describe(engine::scene::TypeBuilder<Selectable>& t);
  enum class Transition { None, ColorTint };
  enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };

  bool interactable() const { return interactable_; }
  void setInteractable(bool interactable);
  // Its own flag, and the canvas groups above it.
  [[nodiscard]] bool isInteractable() const;

  Transition transition() const { return transition_; }
  void setTransition(Transition transition);
  const ColorBlock& colors() const { return colors_; }
  void setColors(ColorBlock colors);
  const Navigation& navigation() const { return navigation_; }
  void setNavigation(Navigation navigation) { navigation_ = std::move(navigation); }
  // The graphic tinted by the states; when unset, the graphic on the same object.
  Ref<Graphic> targetGraphic() const { return targetGraphic_; }
  void setTargetGraphic(Ref<Graphic> graphic);

  // The control that the selection moves to with an arrow key, or nullptr.
  [[nodiscard]] virtual Selectable* findSelectableOnLeft() const;
  [[nodiscard]] virtual Selectable* findSelectableOnRight() const;
  [[nodiscard]] virtual Selectable* findSelectableOnUp() const;
  [[nodiscard]] virtual Selectable* findSelectableOnDown() const;
  // The live, usable, navigable control whose centre lies best in `direction` (world space)
  // from the edge of this one: in front, near, and close to the line.
  [[nodiscard]] Selectable* findSelectable(Vec3 direction) const;
  // Makes this control the current selection (quietly nothing while a selection change is
  // being delivered).
  virtual void select();

  SelectionState currentSelectionState() const;
  [[nodiscard]] bool isPointerInside() const { return pointerInside_; }
  [[nodiscard]] bool isPointerDown() const { return pointerDown_; }
  [[nodiscard]] bool hasSelection() const { return hasSelection_; }

  void onPointerDown(PointerEventData& eventData) override;
  void onPointerUp(PointerEventData& eventData) override;
  void onPointerEnter(PointerEventData& eventData) override;
  void onPointerExit(PointerEventData& eventData) override;
  void onSelect(BaseEventData& eventData) override;
  void onDeselect(BaseEventData& eventData) override;
  void onMove(AxisEventData& eventData) override;
  void onCanvasGroupChanged() override { evaluateAndTransition(false); }

  void onEnable() override;
  void onDisable() override;

 protected:
  // Shows the current state; instant skips the colour fade.
  void evaluateAndTransition(bool instant);
  // Moves the selection to `target` if it is live.
  void navigateTo(Selectable* target);

 private:
  Routine fadeTint(Graphic& graphic, Color to, float duration);
  Graphic* tinted() const;

  bool interactable_ = true;
  Transition transition_ = Transition::ColorTint;
  ColorBlock colors_;
  Navigation navigation_;
  Ref<Graphic> targetGraphic_;
  bool pointerInside_ = false;
  bool pointerDown_ = false;
  bool hasSelection_ = false;
  RoutineHandle fade_;
};

}  // namespace engine::ui
