// Arrow keys (with repeat), Return and Escape to the selected object.
#include "platform/ui/NavigationInput.h"

#include <cmath>

#include "platform/core/Engine.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/detail/ExecuteEvents.h"

namespace engine::ui {
namespace {
// Opposite keys held together cancel out (1 - 1 = 0), so the result is -1, 0 or 1.
float axis(KeyCode positive, KeyCode negative) {
  return static_cast<float>(Input::getKey(positive)) - static_cast<float>(Input::getKey(negative));
}
}  // namespace

// The stronger axis wins; vertical on a tie, as diagonal arrow presses usually mean up or down.
MoveDirection NavigationInput::heldDirection() const {
  float x = axis(KeyCode::RightArrow, KeyCode::LeftArrow);
  float y = axis(KeyCode::UpArrow, KeyCode::DownArrow);
  if (x == 0 && y == 0) return MoveDirection::None;
  if (std::fabs(x) > std::fabs(y)) return x > 0 ? MoveDirection::Right : MoveDirection::Left;
  return y > 0 ? MoveDirection::Up : MoveDirection::Down;
}

// Move goes first, and a move event that a handler marks used ends the call: Return or Escape
// pressed in that same frame is then not delivered.
void NavigationInput::process(EventSystem& system) {
  MoveDirection direction = heldDirection();
  if (direction == MoveDirection::None) {
    repeat_.release();
  } else {
    bool pressed = Input::getKeyDown(KeyCode::LeftArrow) || Input::getKeyDown(KeyCode::RightArrow) ||
                   Input::getKeyDown(KeyCode::UpArrow) || Input::getKeyDown(KeyCode::DownArrow);
    SceneObject* selected = system.currentSelectedGameObject();
    // The repeat is asked before the selection is tested, so its state advances even while nothing
    // is selected.
    if (repeat_.fires(static_cast<int>(direction), pressed, system.engine().clock().unscaledTime) && selected) {
      // Indexed by the value of MoveDirection, so the rows must follow the enum's order: left, up,
      // right, down. None has no row and is turned away above.
      static constexpr Vec2 vectors[] = {{-1, 0}, {0, 1}, {1, 0}, {0, -1}};
      move_.reset();
      move_.moveDir = direction;
      move_.moveVector = vectors[static_cast<int>(direction)];
      execute<IMoveHandler>(selected, [&](IMoveHandler& h) { h.onMove(move_); });
      if (move_.used()) return;
    }
  }
  submit_.reset();
  // The selection is read afresh, since a move handler that left its event unused may still have
  // changed it.
  if (Input::getKeyDown(KeyCode::Return) || Input::getKeyDown(KeyCode::KeypadEnter))
    execute<ISubmitHandler>(system.currentSelectedGameObject(), [&](ISubmitHandler& h) { h.onSubmit(submit_); });
  // Submit and cancel share one event record, so a used submit also suppresses Escape in that
  // frame.
  if (!submit_.used() && Input::getKeyDown(KeyCode::Escape))
    execute<ICancelHandler>(system.currentSelectedGameObject(), [&](ICancelHandler& h) { h.onCancel(submit_); });
}

}  // namespace engine::ui
