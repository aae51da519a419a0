// Scene events: callbacks that a component raises. Listeners come from the scene file (a target
// object and a method name, with an optional fixed argument) and from code at run time.
// Raising calls the scene's listeners first, then the run-time ones in the order added.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/core/ComponentType.h"
#include "platform/core/Log.h"
#include "platform/core/Ref.h"

namespace engine {

struct SceneListener {
  Ref<Object> target;
  const SceneMethod* method = nullptr;
  SceneArgument argument;  // monostate: none fixed
};

using ListenerId = std::uint32_t;

namespace detail {
template <class T>
SceneArgument toArgument(const T& value) {
  if constexpr (std::is_same_v<T, bool>) return value;
  else if constexpr (std::is_enum_v<T>) return static_cast<int>(value);
  else if constexpr (std::is_integral_v<T>) return static_cast<int>(value);
  else if constexpr (std::is_floating_point_v<T>) return static_cast<float>(value);
  else if constexpr (std::is_convertible_v<T, std::string>) return std::string(value);
  else return std::monostate{};
}
template <class T>
constexpr ArgumentKind kindOf() {
  if constexpr (std::is_same_v<T, bool>) return ArgumentKind::Bool;
  else if constexpr (std::is_enum_v<T> || std::is_integral_v<T>) return ArgumentKind::Int;
  else if constexpr (std::is_floating_point_v<T>) return ArgumentKind::Float;
  else if constexpr (std::is_convertible_v<T, std::string>) return ArgumentKind::String;
  else return ArgumentKind::None;
}
void invokeListener(const SceneListener& listener, const SceneArgument& passed, ArgumentKind passedKind);
}  // namespace detail

template <class... Args>
class SceneEvent {
  static_assert(sizeof...(Args) <= 1, "scene events carry no argument or one");

 public:
  using Callback = std::function<void(Args...)>;

  // Scene listeners (set by the scene loader, kept by copies).
  std::vector<SceneListener>& sceneListeners() { return scene_; }
  const std::vector<SceneListener>& sceneListeners() const { return scene_; }

  ListenerId addListener(Callback callback) {
    runtime_.push_back(std::make_unique<Entry>(Entry{++lastId_, std::move(callback), false}));
    return lastId_;
  }
  void removeListener(ListenerId id) {
    for (auto& entry : runtime_)
      if (entry->id == id) entry->removed = true;
    sweep();
  }
  // Removes the run-time listeners only; the scene's stay.
  void removeAllListeners() {
    for (auto& entry : runtime_) entry->removed = true;
    sweep();
  }
  std::size_t listenerCount() const {
    std::size_t n = scene_.size();
    for (const auto& e : runtime_) n += e->removed ? 0 : 1;
    return n;
  }

  void invoke(Args... args) {
    SceneArgument passed = argumentOf(args...);
    constexpr ArgumentKind kind = kindOfArgs();
    for (std::size_t i = 0; i < scene_.size(); ++i) detail::invokeListener(scene_[i], passed, kind);
    ++raising_;
    // Listeners added while raising wait for the next raise; removed ones are skipped and swept
    // once no raise is running, so that no callback is destroyed while it runs.
    for (std::size_t i = 0, n = runtime_.size(); i < n; ++i)
      if (Entry& e = *runtime_[i]; !e.removed) e.callback(args...);
    --raising_;
    sweep();
  }

  // A copied component keeps the scene's listeners, not the run-time ones.
  SceneEvent() = default;
  SceneEvent(const SceneEvent& o) : scene_(o.scene_) {}
  SceneEvent& operator=(const SceneEvent& o) {
    scene_ = o.scene_;
    return *this;
  }
  void remap(const ObjectRemap& remap) {
    for (auto& l : scene_) remap.apply(l.target);
  }

 private:
  struct Entry {
    ListenerId id;
    Callback callback;
    bool removed;
  };
  void sweep() {
    if (raising_ == 0) std::erase_if(runtime_, [](const auto& e) { return e->removed; });
  }
  [[nodiscard]] static SceneArgument argumentOf() { return std::monostate{}; }
  template <class A>
  [[nodiscard]] static SceneArgument argumentOf(const A& a) {
    return detail::toArgument(a);
  }
  [[nodiscard]] static constexpr ArgumentKind kindOfArgs() {
    if constexpr (sizeof...(Args) == 0) return ArgumentKind::None;
    else return (detail::kindOf<std::decay_t<Args>>(), ...);
  }

  std::vector<SceneListener> scene_;
  std::vector<std::unique_ptr<Entry>> runtime_;  // entries stay put while callbacks run
  ListenerId lastId_ = 0;
  int raising_ = 0;
};

}  // namespace engine
