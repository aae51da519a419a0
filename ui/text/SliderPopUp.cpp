/*
 * Carries a slider's value to the label in its handle and its pressed state to an animator.
 * Creation remembers the pop-up's placement in the scene, finds slider and label, writes the
 * current value and then listens for changes. Press and release set shown_; while it is true, each
 * value change also places the pop-up afresh.
 */
#include "ui/text/SliderPopUp.h"

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/scene/Registry.h"
#include "ui/foundation/KeepOnCanvas.h"
#include "ui/text/CompositeFormat.h"

namespace DeziDUzadu {

void SliderPopUp::NumbersBehindComma(int amount) {
  // Made before the count is stored: a negative amount throws here and leaves both members as they
  // were.
  format = MNumberFormatImpl::formatNumbersBehindComma(*this, amount);
  numbersBehindComma = amount;
}

void SliderPopUp::onCreate() {
  format = MNumberFormatImpl::formatNumbersBehindComma(*this, numbersBehindComma);
  if (engine::RectTransform* popUp = m_popupAnimator ? m_popupAnimator->object().rectTransform() : nullptr) {
    popUpPosition_ = popUp->anchoredPosition();
    popUpPivot_ = popUp->pivot();
  }
  m_slider.reset(getComponent<engine::ui::Slider>());
  if (!m_slider) {
    engine::log("SliderPopUp on '" + object().name() + "': no Slider on its object, so no value is shown");
    return;
  }
  engine::RectTransform* handle = m_slider->handleRect().get();
  m_text.reset(handle ? handle->object().getComponentInChildren<engine::ui::Text>(true) : nullptr);
  if (!m_text)
    engine::log("SliderPopUp on '" + object().name() + "': no Text on the slider's handle, so no value is shown");
  // Written once directly, as the listener added next runs only on changes.
  showValue(m_slider->value());
  valueListener_ = m_slider->onValueChanged.addListener([this](float x) { showValue(x); });
}

// The slider may outlive this component: its listener must not call a destroyed one.
void SliderPopUp::onDestroy() {
  if (m_slider && valueListener_) m_slider->onValueChanged.removeListener(valueListener_);
}

void SliderPopUp::onPointerDown([[maybe_unused]] engine::ui::PointerEventData& eventData) { showPopUp(true); }

void SliderPopUp::onPointerUp([[maybe_unused]] engine::ui::PointerEventData& eventData) { showPopUp(false); }

void SliderPopUp::showValue(float x) {
  if (m_text) m_text->setText(formatComposite(format, x) + appendString);
  if (shown_) keepPopUpOnCanvas();
}

void SliderPopUp::showPopUp(bool show) {
  shown_ = show;
  if (show) keepPopUpOnCanvas();
  if (m_popupAnimator) m_popupAnimator->setBool(animatorBoolAlias, show);
}

void SliderPopUp::keepPopUpOnCanvas() {
  engine::RectTransform* popUp = m_popupAnimator ? m_popupAnimator->object().rectTransform() : nullptr;
  if (!popUp) return;
  // Each pass starts from the scene's pivot and position, not from the last result. Otherwise a
  // flip made near one edge would remain after the handle has moved away from it.
  popUp->setPivot(popUpPivot_);
  popUp->setAnchoredPosition(popUpPosition_);
  if (std::optional<engine::Rect> area = canvasArea(popUp->object())) {
    flipInto(*popUp, *area);
    clampInto(*popUp, *area);
  }
}

void SliderPopUp::describe(engine::scene::TypeBuilder<SliderPopUp>& t) {
  t.field("m_popupAnimator", &SliderPopUp::m_popupAnimator);
  t.field("animatorBoolAlias", &SliderPopUp::animatorBoolAlias);
  t.field("numbersBehindComma", &SliderPopUp::numbersBehindComma);
  t.field("appendString", &SliderPopUp::appendString);
  // The cast picks the setter: the getter has the same name, so the bare address would be
  // ambiguous.
  t.method("NumbersBehindComma", static_cast<void (SliderPopUp::*)(int)>(&SliderPopUp::NumbersBehindComma));
}

}  // namespace DeziDUzadu
