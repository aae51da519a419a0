// Sits on a slider and shows its value in the text label inside the slider's handle, with a
// fixed count of decimals and a suffix; while the slider is pressed it sets a bool parameter of
// an animation state machine, so that the pop-up shows. While shown, the pop-up (the animated
// object) is kept inside the canvas: near an edge it turns to the handle's other side or moves in.
//
//   {"type": "SliderPopUp", "m_popupAnimator": "/Canvas/Volume/Handle/PopUp:Animator"}
#pragma once

#include <string>

#include "platform/anim/Animator.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/scene/Describe.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "ui/text/MNumberFormat.h"

namespace DeziDUzadu {

class SliderPopUp : public engine::Component,
                    public MNumberFormat,
                    public engine::ui::IPointerDownHandler,
                    public engine::ui::IPointerUpHandler {
 private:
  engine::Ref<engine::Animator> m_popupAnimator;
  engine::Ref<engine::ui::Text> m_text;  // found when created, under the slider's handle
  std::string animatorBoolAlias = "show";
  int numbersBehindComma = 3;  // decimals shown
  std::string appendString = " €";
  engine::Ref<engine::ui::Slider> m_slider;  // found when created, on the same object
  std::string format;                         // made from numbersBehindComma

 public:
  static void describe(engine::scene::TypeBuilder<SliderPopUp>& t);
  int NumbersBehindComma() const { return numbersBehindComma; }
  // Takes effect at the slider's next value change. A negative count throws std::invalid_argument.
  void NumbersBehindComma(int amount);

  void onCreate() override;
  void onDestroy() override;
  void onPointerDown(engine::ui::PointerEventData& eventData) override;
  void onPointerUp(engine::ui::PointerEventData& eventData) override;

 private:
  void showValue(float x);
  void showPopUp(bool show);
  // From where the scene put the pop-up relative to the handle, into the canvas.
  void keepPopUpOnCanvas();

  engine::ListenerId valueListener_ = 0;  // 0: none
  bool shown_ = false;
  engine::Vec2 popUpPosition_{0, 0};  // the pop-up's anchored position and pivot in the scene
  engine::Vec2 popUpPivot_{0.5f, 0.5f};
};

}  // namespace DeziDUzadu
