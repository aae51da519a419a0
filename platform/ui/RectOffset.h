// Padding inside a rectangle, in its units.
#pragma once

#include "platform/scene/Describe.h"

namespace engine::ui {

struct RectOffset {
  static void describe(engine::scene::StructBuilder<RectOffset>& t);
  float left = 0, right = 0, top = 0, bottom = 0;
  constexpr bool operator==(const RectOffset&) const = default;
  constexpr float horizontal() const { return left + right; }
  constexpr float vertical() const { return top + bottom; }
};

}  // namespace engine::ui
