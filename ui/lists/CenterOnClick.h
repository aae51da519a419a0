// Centres its own object in the nearest scroll view controller above it when it is clicked.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/EventHandlers.h"
#include "ui/lists/ScrollRectController.h"

namespace DeziDUzadu {

class CenterOnClick : public engine::Component, public engine::ui::IPointerClickHandler {
 public:
  void onCreate() override;
  void onPointerClick(engine::ui::PointerEventData& eventData) override;

 private:
  engine::Ref<ScrollRectController> controller;  // on this object or above it; found at creation
};

}  // namespace DeziDUzadu
