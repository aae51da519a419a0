// A registry of item components of one type, filed by identifier and by the name of their scene
// object: the entries of a level menu, the fruit of an inventory. It holds references, not the
// items, and does not follow the scene: an item renamed, moved or destroyed after registration
// stays filed as it was registered until it is removed.
//
//   class LevelItemMenu : public BaseItemMenu<LevelItem> { ... };
//   if (LevelItem* forest = menu.getItem("Forest")) ...
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace DeziDUzadu {

// An item's identifier: the instance identifier of its item component (not of its object).
using ItemId = std::int64_t;

template <class T>
class BaseItemMenu : public engine::Component {
 public:
  bool itemExists(const std::string& name) const { return nameLookUp.contains(name); }
  bool itemExists(ItemId id) const { return positionOf_.contains(id); }
  // True as soon as one of the names exists.
  bool anyItemExists(const std::vector<std::string>& names) const {
    return std::any_of(names.begin(), names.end(), [this](const std::string& name) { return itemExists(name); });
  }
  // The earliest registered item of that name that still exists; nullptr when there is none.
  [[nodiscard]] T* getItem(const std::string& name) const;
  // nullptr when `id` is not registered or its item has been destroyed.
  [[nodiscard]] T* getItem(ItemId id) const;
  // The items of that name that still exist, in registration order; nullopt when the name is not filed.
  [[nodiscard]] std::optional<std::vector<T*>> getAllItems(const std::string& name) const;
  // False when `id` is not registered.
  bool removeItem(ItemId id);
  // Removes every item filed under `name`; false when the name is not filed. What becomes of the
  // removed items is up to disposeOfItem alone: `onlyDeactivate` is not consulted.
  bool removeAllItemsWithName(const std::string& name, bool onlyDeactivate);

 protected:
  // One registered item. The name it was filed under is kept, so that removal finds its place in
  // the name index even after the object has been renamed or destroyed.
  struct RegisteredItem {
    ItemId id;
    engine::Ref<T> item;  // empty once the item has been destroyed
    std::string filedName;
  };

  BaseItemMenu() = default;

  // Files `item` under its identifier and its object's current name; false when already registered.
  bool registerItem(T& item);
  // Every T on this object and its active descendants, this object first, then depth first.
  void registerChildrenAsItems();
  // Called for each removed item that still exists, after it has left the registry. The item
  // stays in the scene unless an override says otherwise.
  virtual void disposeOfItem([[maybe_unused]] T& item) {}

  // In registration order. Derived classes read it; only the operations above change it.
  std::vector<RegisteredItem> items;
  // For each name, the identifiers filed under it in registration order; never an empty list.
  std::unordered_map<std::string, std::vector<ItemId>> nameLookUp;

 private:
  // Where each registered identifier's entry lies in `items`.
  std::unordered_map<ItemId, std::size_t> positionOf_;
};

template <class T>
T* BaseItemMenu<T>::getItem(const std::string& name) const {
  auto filed = nameLookUp.find(name);
  if (filed == nameLookUp.end()) return nullptr;
  for (ItemId id : filed->second)
    if (T* item = getItem(id)) return item;
  return nullptr;
}

template <class T>
T* BaseItemMenu<T>::getItem(ItemId id) const {
  auto position = positionOf_.find(id);
  return position == positionOf_.end() ? nullptr : items[position->second].item.get();
}

template <class T>
std::optional<std::vector<T*>> BaseItemMenu<T>::getAllItems(const std::string& name) const {
  auto filed = nameLookUp.find(name);
  if (filed == nameLookUp.end()) return std::nullopt;
  std::vector<T*> found;
  for (ItemId id : filed->second)
    if (T* item = getItem(id)) found.push_back(item);
  return found;
}

template <class T>
bool BaseItemMenu<T>::removeItem(ItemId id) {
  auto position = positionOf_.find(id);
  if (position == positionOf_.end()) return false;
  const std::size_t at = position->second;
  RegisteredItem removed = std::move(items[at]);
  items.erase(items.begin() + static_cast<std::ptrdiff_t>(at));
  positionOf_.erase(position);
  for (auto& entry : positionOf_)
    if (entry.second > at) --entry.second;
  if (auto filed = nameLookUp.find(removed.filedName); filed != nameLookUp.end()) {
    std::erase(filed->second, id);
    if (filed->second.empty()) nameLookUp.erase(filed);
  }
  if (T* item = removed.item.get()) disposeOfItem(*item);
  return true;
}

template <class T>
bool BaseItemMenu<T>::removeAllItemsWithName(const std::string& name, [[maybe_unused]] bool onlyDeactivate) {
  auto filed = nameLookUp.find(name);
  if (filed == nameLookUp.end()) return false;
  // A copy: each removal shortens the list and drops the name with its last identifier.
  const std::vector<ItemId> ids = filed->second;
  for (ItemId id : ids) removeItem(id);
  return true;
}

template <class T>
bool BaseItemMenu<T>::registerItem(T& item) {
  const ItemId id = item.instanceId();
  if (itemExists(id)) return false;
  const std::string& name = item.object().name();
  nameLookUp[name].push_back(id);
  positionOf_.emplace(id, items.size());
  items.push_back({id, engine::Ref<T>(&item), name});
  return true;
}

template <class T>
void BaseItemMenu<T>::registerChildrenAsItems() {
  std::vector<T*> found;
  object().getComponentsInChildren(found);
  for (T* item : found) registerItem(*item);
}

}  // namespace DeziDUzadu
