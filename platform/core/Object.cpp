/*
 * Constructing an object claims a table slot and destroying it frees the slot for the next object,
 * most recently freed first.
 */
#include "platform/core/Object.h"

namespace engine {

std::uint32_t ObjectTable::add(Object* object) {
  auto& table = slots();
  auto& free = freeList();
  if (!free.empty()) {
    std::uint32_t index = free.back();
    free.pop_back();
    // The generation stays as remove() left it, already advanced, so references to the slot's
    // former object do not match the new one.
    table[index].object = object;
    return index;
  }
  table.push_back(Slot{object, 1});
  return static_cast<std::uint32_t>(table.size() - 1);
}

void ObjectTable::remove(std::uint32_t index) {
  Slot& s = slots()[index];
  s.object = nullptr;
  ++s.generation;
  if (s.generation == 0) s.generation = 1;  // zero never names a live object
  freeList().push_back(index);
  ++removals_;
}

Object::Object() : slot_(ObjectTable::add(this)), generation_(ObjectTable::generation(slot_)) {}

Object::~Object() { ObjectTable::remove(slot_); }

}  // namespace engine
