// The base of the toolkit's managers: one per scene, reached through a static access that finds
// the one placed in the scene or makes one. Also GetChildren, which lists an object's children.
//
//   class Scheduler : public SceneSingleton<Scheduler> { ... };
//   Scheduler::instance().startRoutine(...);
#pragma once

#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Hierarchy.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace DeziDUzadu {

template <class T>
class SceneSingleton : public engine::Component {
 public:
  // The cached manager; else the first active one in the scene; else a new one on a new scene
  // object named after its class. Never empty.
  static T& instance() {
    if (T* cached = _instance.get()) return *cached;
    engine::Scene& scene = engine::Engine::current().scene();
    _instance.reset(findServing(scene));
    if (!_instance) {
      engine::SceneObject& object = scene.createObject("");
      T& created = object.addComponent<T>();
      _instance.reset(&created);
      object.setName(created.type().name);
    }
    return *_instance;
  }
  // Neither of these searches or creates, so they serve where a manager must not be made.
  static bool HasInstance() { return static_cast<bool>(_instance); }
  static bool IsDestroyed() { return !HasInstance(); }

  // Destroying any manager of this type forgets the cached one, which makes the next access
  // search again; that also covers a cached manager that is not the one being destroyed.
  void onDestroy() override {
    onDestruction();
    _instance.reset();
  }
  void onQuit() final {
    onDestruction();
    _instance.reset();
  }

 protected:
  SceneSingleton() = default;

  // Forgets this manager at once, although its destruction waits for the end of the frame: the
  // next access finds another one or makes one.
  void retire() {
    retired_ = true;
    if (_instance.get() == this) _instance.reset();
  }

  // Releases what the manager holds: by default every routine running on it.
  virtual void onDestruction() { stopAllRoutines(); }

 private:
  // The first active manager in the scene that has not been retired.
  static T* findServing(const engine::Scene& scene) {
    T* first = scene.findFirstObjectByType<T>();
    if (!first || !first->retired_) return first;
    std::vector<T*> all;
    scene.findObjectsByType(all);
    for (T* t : all)
      if (!t->retired_) return t;
    return nullptr;
  }

  static inline engine::Ref<T> _instance;
  bool retired_ = false;
};

// The object's direct children in order, active or not; empty when it has none.
inline std::vector<engine::SceneObject*> GetChildren(const engine::SceneObject& object) {
  return engine::childrenOf(object);
}

}  // namespace DeziDUzadu
