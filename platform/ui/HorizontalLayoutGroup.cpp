// HorizontalLayoutGroup's registration (its behaviour is in its header).
#include "platform/ui/HorizontalLayoutGroup.h"

#include "platform/scene/Registry.h"

REGISTER_COMPONENT(engine::ui::HorizontalLayoutGroup) { t.base<engine::ui::HorizontalOrVerticalLayoutGroup>(); }
