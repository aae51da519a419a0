// Component: behaviour attached to a scene object. The engine calls its hooks at fixed points
// of the frame (see Engine.h); the scene sets its registered fields.
#pragma once

#include <functional>
#include <vector>

#include "platform/core/ComponentType.h"
#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

namespace engine {

class SceneObject;
class Transform;
class RectTransform;
class Scene;
class Engine;

class Component : public Object {
 public:
  Component() = default;

  SceneObject& object() const { return *object_; }
  // The engine that runs this component's scene.
  Engine& engine() const;
  Transform& transform() const;
  RectTransform* rectTransform() const;
  const ComponentType& type() const { return *type_; }

  bool enabled() const { return enabled_; }
  void setEnabled(bool enabled);
  // Enabled, on an object active in the hierarchy, and not a template.
  [[nodiscard]] bool isActiveAndEnabled() const { return live_; }
  [[nodiscard]] bool hasStarted() const { return started_; }
  const std::string& tag() const;

  // Same-object and hierarchy lookups, forwarded to the object.
  template <class T>
  [[nodiscard]] T* getComponent() const;

  // Frame routines run on this component and stop with it.
  RoutineHandle startRoutine(Routine routine);
  void stopRoutine(RoutineHandle handle);
  void stopAllRoutines();
  // Calls `action` after `seconds` of game time, unless this component is destroyed first.
  void callAfter(float seconds, std::function<void()> action);

  // Components come from the small-object pools (see SmallObjectPool.h).
  static void* operator new(std::size_t size);
  static void operator delete(void* block, std::size_t size) noexcept;

  // Hooks (public so that the engine can tell which ones a class overrides).
  virtual void onCreate() {}
  virtual void onEnable() {}
  virtual void onStart() {}
  virtual void onUpdate() {}
  virtual void onLateUpdate() {}
  virtual void onDisable() {}
  virtual void onDestroy() {}
  virtual void onQuit() {}

 private:
  friend class SceneObject;
  friend class Scene;
  friend class Engine;
  friend class RoutineRunner;

  // Whether a stop of all its routines has anything to look for.
  bool runsRoutines() const { return firstRoutine_ || hasTasks_; }

  // The flags that the per-frame dispatch reads come first, next to the object's header.
  bool live_ = false;
  bool started_ = false;
  bool enabled_ = true;
  bool created_ = false;
  bool startQueued_ = false;
  bool destroyed_ = false;
  bool hasTasks_ = false;  // has started a task since its routines were last all stopped
  std::uint32_t firstRoutine_ = 0;
  SceneObject* object_ = nullptr;
  const ComponentType* type_ = nullptr;
  std::int32_t updateIndex_ = -1;
  std::int32_t lateUpdateIndex_ = -1;
};

template <class T>
ComponentType& componentType() {
  static_assert(std::is_base_of_v<Component, T>);
  static ComponentType type = [] {
    ComponentType t;
    t.name = simpleTypeName(typeid(T));
    if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>)
      t.create = [] { return std::unique_ptr<Component>(new T()); };
    // A hook counts as overridden unless T plainly inherits the empty one from Component.
    if constexpr (requires { &T::onUpdate; })
      t.updates = !std::is_same_v<decltype(&T::onUpdate), void (Component::*)()>;
    else
      t.updates = true;
    if constexpr (requires { &T::onLateUpdate; })
      t.lateUpdates = !std::is_same_v<decltype(&T::onLateUpdate), void (Component::*)()>;
    else
      t.lateUpdates = true;
    return t;
  }();
  return type;
}

}  // namespace engine
