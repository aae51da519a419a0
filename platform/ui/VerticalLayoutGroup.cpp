// VerticalLayoutGroup's registration (its behaviour is in its header).
#include "platform/ui/VerticalLayoutGroup.h"

#include "platform/scene/Registry.h"

void engine::ui::VerticalLayoutGroup::describe(engine::scene::TypeBuilder<engine::ui::VerticalLayoutGroup>& t) {
  t.base<engine::ui::HorizontalOrVerticalLayoutGroup>();
}
