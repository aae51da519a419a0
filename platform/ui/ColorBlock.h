// The tints of a control's target graphic in each state, and how they change.
#pragma once

#include "platform/core/Math.h"
#include "platform/scene/Describe.h"

namespace engine::ui {

struct ColorBlock {
  static void describe(engine::scene::StructBuilder<ColorBlock>& t);
  Color normalColor = Color::white();
  Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
  // Dark enough to show the press, light enough that a dark caption on a bright control keeps
  // its contrast of 4.5:1.
  Color pressedColor{0.9f, 0.9f, 0.9f, 1};
  Color selectedColor{0.96f, 0.96f, 0.96f, 1};
  Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
  float colorMultiplier = 1;  // every tint is multiplied by it (values above 1 brighten)
  float fadeDuration = 0.1f;  // real seconds; 0 changes at once
  constexpr bool operator==(const ColorBlock&) const = default;
};

}  // namespace engine::ui
