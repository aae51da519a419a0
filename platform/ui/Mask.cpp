// Mask's registration (the walks do the clipping).
#include "platform/ui/Mask.h"

#include "platform/scene/Registry.h"

using engine::ui::Mask;

REGISTER_COMPONENT(Mask) { t.property("showMaskGraphic", &Mask::showMaskGraphic, &Mask::setShowMaskGraphic); }
