// Ref<T>: a reference to an engine object that reads as empty once the engine has destroyed
// its target, exactly like a null reference. T may be an engine class or an interface that
// engine objects implement.
#pragma once

#include <cstdint>
#include <type_traits>

#include "platform/core/Object.h"

namespace engine {

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) { reset(target); }
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& other) : ptr_(other.ptr_), slot_(other.slot_), generation_(other.generation_) {}

  [[nodiscard]] T* get() const { return slot_ && ObjectTable::generation(slot_) == generation_ ? ptr_ : nullptr; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const Ref& o) const { return get() == o.get(); }
  bool operator==(std::nullptr_t) const { return get() == nullptr; }
  bool operator==(const T* p) const { return get() == p; }

  // The engine object behind the reference (its component or scene object), even for interfaces.
  Object* object() const { return slot_ ? ObjectTable::get(slot_, generation_) : nullptr; }

  void reset(T* target = nullptr) {
    ptr_ = target;
    if (!target) {
      slot_ = generation_ = 0;
      return;
    }
    const Object* o;
    if constexpr (std::is_base_of_v<Object, T>) o = target;
    else o = dynamic_cast<const Object*>(target);
    slot_ = o ? o->slot() : 0;
    generation_ = o ? o->slotGeneration() : 0;
    if (!o) ptr_ = nullptr;
  }

 private:
  template <class U>
  friend class Ref;
  T* ptr_ = nullptr;
  std::uint32_t slot_ = 0;
  std::uint32_t generation_ = 0;
};

// Reference from a pointer of a possibly unrelated type (interfaces found by dynamic_cast).
template <class T, class U>
Ref<T> refCast(U* source) {
  return Ref<T>(dynamic_cast<T*>(source));
}

}  // namespace engine
