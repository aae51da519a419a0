#include "platform/ui/UiBehaviour.h"

#include <algorithm>
#include <array>
#include <vector>

#include "platform/core/SceneObject.h"

namespace engine::ui {
namespace {

struct Watcher {
  Ref<UiBehaviour> behaviour;
  Vec2 size{-1, -1};  // never measured
};

std::vector<Watcher>& watchers() {
  static std::vector<Watcher> list;
  return list;
}

struct RoleEntry {
  const ComponentType* type = nullptr;
  UiRole role = UiRole::None;
};

}  // namespace

void UiBehaviour::onCreate() { object().makeRect(); }

void UiBehaviour::watchRectDimensions() { watchers().push_back({Ref<UiBehaviour>(this)}); }

UiRole uiRoleOf(const Component& component) {
  // Direct-mapped: a UI rarely has more than a handful of component types, so misses are rare
  // and a miss only costs the dynamic_cast that the cache saves.
  static std::array<RoleEntry, 64> cache;
  const ComponentType* type = &component.type();
  RoleEntry& entry = cache[(reinterpret_cast<std::uintptr_t>(type) >> 4) & 63];
  if (entry.type != type) {
    auto* behaviour = dynamic_cast<const UiBehaviour*>(&component);
    entry = {type, behaviour ? behaviour->role() : UiRole::None};
  }
  return entry.role;
}

void notifyRectDimensionChanges() {
  auto& list = watchers();
  std::erase_if(list, [](const Watcher& w) { return !w.behaviour; });
  for (std::size_t i = 0; i < list.size(); ++i) {
    UiBehaviour* b = list[i].behaviour.get();
    if (!b || !b->isActiveAndEnabled() || !b->rectTransform()) continue;
    Vec2 size = b->rectTransform()->rect().size();
    if (size == list[i].size) continue;
    bool first = list[i].size.x < 0;
    list[i].size = size;
    if (!first) b->onRectDimensionsChanged();  // the handler may add watchers: index, not iterator
  }
}

}  // namespace engine::ui
