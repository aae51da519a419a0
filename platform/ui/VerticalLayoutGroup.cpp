// VerticalLayoutGroup's registration (its behaviour is in its header).
#include "platform/ui/VerticalLayoutGroup.h"

#include "platform/scene/Registry.h"

REGISTER_COMPONENT(engine::ui::VerticalLayoutGroup) { t.base<engine::ui::HorizontalOrVerticalLayoutGroup>(); }
