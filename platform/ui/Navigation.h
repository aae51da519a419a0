// How the selection leaves a control with the arrow keys: not at all, to the nearest control
// in that direction (by geometry), or to the controls named for each direction.
#pragma once

#include "platform/core/Ref.h"
#include "platform/scene/Describe.h"

namespace engine::ui {

class Selectable;

struct Navigation {
  static void describe(engine::scene::StructBuilder<Navigation>& t);
  enum class Mode { None, Automatic, Explicit };
  Mode mode = Mode::Automatic;
  Ref<Selectable> selectOnUp;
  Ref<Selectable> selectOnDown;
  Ref<Selectable> selectOnLeft;
  Ref<Selectable> selectOnRight;
  bool operator==(const Navigation&) const = default;
};

}  // namespace engine::ui
