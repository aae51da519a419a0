// The base of the toolkit's managers: one per scene, reached through a static access that finds
// the one placed in the current engine's scene or makes one; the scene keeps the one found, in its
// context. Also GetChildren, which lists an object's children.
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
    engine::Scene& scene = engine::Engine::current().scene();
    engine::Ref<T>& cached = _instance(scene);
    if (T* found = cached.get()) return *found;
    cached.reset(findServing(scene));
    if (!cached) {
      engine::SceneObject& object = scene.createObject("");
      T& created = object.addComponent<T>();
      cached.reset(&created);
      object.setName(created.type().name);
    }
    return *cached;
  }
  // Neither of these searches or creates, so they serve where a manager must not be made.
  [[nodiscard]] static bool HasInstance() {
    if (!engine::Engine::exists() || !engine::Engine::current().scenes().hasActive()) return false;
    const Cache* cache = engine::Engine::current().scene().template findContext<Cache>();
    return cache && cache->instance;
  }
  [[nodiscard]] static bool IsDestroyed() { return !HasInstance(); }

  // Destroying any manager of this type forgets the cached one, which makes the next access
  // search again; that also covers a cached manager that is not the one being destroyed.
  void onDestroy() override {
    onDestruction();
    _instance(object().scene()).reset();
  }
  void onQuit() final {
    onDestruction();
    _instance(object().scene()).reset();
  }

 protected:
  SceneSingleton() = default;

  // Forgets this manager at once, although its destruction waits for the end of the frame: the
  // next access finds another one or makes one.
  void retire() {
    retired_ = true;
    if (engine::Ref<T>& cached = _instance(object().scene()); cached.get() == this) cached.reset();
  }

  // Releases what the manager holds: by default every routine running on it.
  virtual void onDestruction() { stopAllRoutines(); }

 private:
  // The first active manager in the scene that has not been retired.
  [[nodiscard]] static T* findServing(const engine::Scene& scene) {
    T* first = scene.findFirstObjectByType<T>();
    if (!first || !first->retired_) return first;
    std::vector<T*> all;
    scene.findObjectsByType(all);
    for (T* t : all)
      if (!t->retired_) return t;
    return nullptr;
  }

  // The cached manager of a scene, kept in its context.
  struct Cache {
    engine::Ref<T> instance;
  };
  [[nodiscard]] static engine::Ref<T>& _instance(engine::Scene& scene) { return scene.context<Cache>().instance; }

  bool retired_ = false;
};

// The object's direct children in order, active or not; empty when it has none.
[[nodiscard]] inline std::vector<engine::SceneObject*> GetChildren(const engine::SceneObject& object) {
  return engine::childrenOf(object);
}

}  // namespace DeziDUzadu
