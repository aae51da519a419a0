/*
 * Takes a dropped item in by tween: the item heads for the slot's position and becomes its child,
 * unblocked, only when the tween ends.
 */
#include "ui/items/EasedSlot.h"

#include "platform/scene/Registry.h"
#include "tween/Shortcuts.h"

namespace DeziDUzadu {

void EasedSlot::describe(engine::scene::TypeBuilder<EasedSlot>& t) {
  t.base<Slot>();
  t.field("easing", &EasedSlot::easing);
  t.field("animationLength", &EasedSlot::animationLength);
}

void EasedSlot::MoveToSlot(IDroppableItem& drop) {
  ExtensionMethods::MoveTo(drop.holdingObject().transform(), transform().position(), animationLength, easing, false,
                           Tween::TweenRepeat::Once,
                           [slot = engine::Ref<EasedSlot>(this), item = engine::Ref<IDroppableItem>(&drop)] {
                             // Slot or item may be destroyed during the glide; then nothing is
                             // reparented.
                             if (!slot || !item) return;
                             // Passing true keeps the world placement, so the item stays where the
                             // glide ended.
                             item->holdingObject().setParent(&slot->object(), true);
                             item->setBlocked(false);
                           });
}

}  // namespace DeziDUzadu
