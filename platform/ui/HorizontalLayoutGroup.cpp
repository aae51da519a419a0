// HorizontalLayoutGroup's registration (its behaviour is in its header).
#include "platform/ui/HorizontalLayoutGroup.h"

#include "platform/scene/Registry.h"

void engine::ui::HorizontalLayoutGroup::describe(engine::scene::TypeBuilder<engine::ui::HorizontalLayoutGroup>& t) {
  t.base<engine::ui::HorizontalOrVerticalLayoutGroup>();
}
