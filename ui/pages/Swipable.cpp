/*
 * Carries a drag from press to release. onBeginDrag records where the object stood and where it
 * was gripped, onDrag places the object from that grip, and onEndDrag asks boundsCheck whether to
 * call disposeOf or returnToPrevious. Derived classes change the outcome through those virtual
 * methods, and can use easeBack for a gradual return.
 */
#include "ui/pages/Swipable.h"

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/scene/Registry.h"
#include "platform/ui/PointerEventData.h"
#include "tween/Shortcuts.h"

namespace DeziDUzadu {

using engine::Vec2;
using engine::Vec3;

void Swipable::describe(engine::scene::TypeBuilder<Swipable>& t) {
  t.field("vertical", &Swipable::vertical);
}

void Swipable::onBeginDrag(engine::ui::PointerEventData& eventData) {
  previousPosition = transform().position().xy();
  // Gripped at (110, 55) while standing at (100, 50), the offset is (10, 5); a pointer at (150,
  // 55) then puts the object at x 140, without a jump at the start.
  pointerOffset = eventData.position - previousPosition;
}

void Swipable::onDrag(engine::ui::PointerEventData& eventData) {
  const Vec3 current = transform().position();
  const Vec2 grip = eventData.position - pointerOffset;
  // The coordinate across the drag axis keeps its current value, and z becomes 0.
  transform().setPosition(vertical ? Vec3{current.x, grip.y, 0} : Vec3{grip.x, current.y, 0});
  visualizeDrag();
}

void Swipable::onEndDrag([[maybe_unused]] engine::ui::PointerEventData& eventData) {
  if (boundsCheck()) disposeOf();
  else returnToPrevious(previousPosition);
}

void Swipable::returnToPrevious([[maybe_unused]] Vec2 oldPosition) {
  transform().setPosition({previousPosition.x, previousPosition.y, 0});
}

bool Swipable::boundsCheck() { return false; }

void Swipable::disposeOf() { object().setActive(false); }

void Swipable::visualizeDrag() {}

void Swipable::easeBack(const engine::Ref<engine::ui::CanvasGroup>& group, Vec3 target, float length,
                        EasingTypes easing) {
  if (group) group->setInteractable(false);
  else engine::log(type().name + " '" + object().name() + "': cgroup is not set");
  ExtensionMethods::MoveTo(transform(), target, length, easing, false, Tween::TweenRepeat::Once, [group] {
    // The callback holds its own reference and tests it again, since the tween ends later than
    // this call.
    if (group) group->setInteractable(true);
  });
}

}  // namespace DeziDUzadu
