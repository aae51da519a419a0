// What an owner (the engine, a scene) keeps for the systems that serve it: one value of each type,
// made on first use or put in place, destroyed with the owner in the reverse order of making.
// State lives here rather than in statics, so that two engines, or two scenes, never share it.
//
//   PhysicsWorld2D& world = engine.context<PhysicsWorld2D>();
//   if (auto* menus = scene.findContext<MenuNavigation>()) ...
#pragma once

#include <cstddef>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

class Context {
 public:
  Context() = default;
  Context(const Context&) = delete;
  Context& operator=(const Context&) = delete;
  ~Context() { clear(); }

  // The T, made on first use: from the owner when T is made from one, else by default.
  template <class T, class Owner>
  [[nodiscard]] T& get(Owner& owner) {
    if (T* found = find<T>()) return *found;
    if constexpr (std::is_constructible_v<T, Owner&>) return emplace<T>(owner);
    else return emplace<T>();
  }
  template <class T>
  [[nodiscard]] T* find() const {
    const std::size_t k = key<T>();
    return k < values_.size() ? static_cast<T*>(values_[k]) : nullptr;
  }
  // Replaces an earlier T, which goes first.
  template <class T, class... Args>
  T& emplace(Args&&... args) {
    erase(key<T>());
    auto made = std::make_unique<T>(std::forward<Args>(args)...);
    T& value = *made;
    keep(key<T>(), made.release(), [](void* p) { delete static_cast<T*>(p); });
    return value;
  }
  // Destroys every value, the latest made first. A destructor may make or find values meanwhile.
  void clear();

 private:
  struct Made {
    std::size_t key;
    void* value;
    void (*destroy)(void*);
  };
  // Each type's number, given on first use: the index of its value.
  [[nodiscard]] static std::size_t nextKey();
  template <class T>
  [[nodiscard]] static std::size_t key() {
    static const std::size_t k = nextKey();
    return k;
  }
  void keep(std::size_t key, void* value, void (*destroy)(void*));
  void erase(std::size_t key);

  std::vector<void*> values_;  // by key
  std::vector<Made> made_;     // in order of making
};

// The base of an owner of a context (the engine, a scene): its T, made on first use, from the owner
// when T is made from one. The owner clears the context where its own teardown needs it cleared.
template <class Owner>
class WithContext {
 public:
  template <class T>
  T& context() {
    return context_.get<T>(static_cast<Owner&>(*this));
  }
  template <class T>
  [[nodiscard]] T* findContext() const {
    return context_.find<T>();
  }

 protected:
  Context context_;
};

}  // namespace engine
