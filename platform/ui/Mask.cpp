// Mask's registration (the walks do the clipping).
#include "platform/ui/Mask.h"

#include "platform/scene/Registry.h"

using engine::ui::Mask;

void Mask::describe(engine::scene::TypeBuilder<Mask>& t) {
  t.property("showMaskGraphic", &Mask::showMaskGraphic, &Mask::setShowMaskGraphic);
}
