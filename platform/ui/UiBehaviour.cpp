// UiBehaviour: the role cache and the rectangle-size watchers.
#include "platform/ui/UiBehaviour.h"

#include <algorithm>
#include <vector>

#include "platform/core/Scene.h"

namespace engine::ui {
namespace {

struct Watcher {
  Ref<UiBehaviour> behaviour;
  Vec2 size{-1, -1};  // never measured
};

// The scene's watchers.
struct RectWatchers {
  std::vector<Watcher> list;
};

}  // namespace

// Classes that override this call it first, because it both gives the object its rectangle and
// starts the watch requested in the constructor. The list keeps a Ref, so a destroyed component
// reads as null there.
void UiBehaviour::onCreate() {
  object().makeRect();
  if (watchesRect_) object().scene().context<RectWatchers>().list.push_back({Ref<UiBehaviour>(this)});
}

detail::RoleEntry detail::roleCache[64];

UiRole detail::lookUpRole(const Component& component) {
  const ComponentType* type = &component.type();
  auto* behaviour = dynamic_cast<const UiBehaviour*>(&component);
  UiRole role = behaviour ? behaviour->role() : UiRole::None;
  // The index must match the one in uiRoleOf, or entries are never found: a type at address 0x1230
  // gives 0x123, and its low six bits give slot 35. Types sharing a slot overwrite each other,
  // which the type comparison there detects.
  roleCache[(reinterpret_cast<std::uintptr_t>(type) >> 4) & 63] = {type, role};
  return role;
}

void notifyRectDimensionChanges(Scene& scene) {
  auto& list = scene.context<RectWatchers>().list;
  std::erase_if(list, [](const Watcher& w) { return !w.behaviour; });
  for (std::size_t i = 0; i < list.size(); ++i) {
    UiBehaviour* b = list[i].behaviour.get();
    // A handler earlier in the pass may have destroyed this one. A disabled watcher keeps its old
    // size, so a change made meanwhile is reported once it is enabled again.
    if (!b || !b->isActiveAndEnabled() || !b->rectTransform()) continue;
    Vec2 size = b->rectTransform()->rect().size();
    if (size == list[i].size) continue;
    // The first measurement is only recorded, so a watcher hears of changes and not of its initial
    // size.
    bool first = list[i].size.x < 0;
    list[i].size = size;
    if (!first) b->onRectDimensionsChanged();  // the handler may add watchers: index, not iterator
  }
}

}  // namespace engine::ui
