// A loaded scene: its root objects, its template objects, the lists through which the engine runs
// their components, and its context: what the systems keep for the scene (its live components of
// a kind, its managers, its menus' state), gone with the scene.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Context.h"
#include "platform/core/SceneObject.h"

namespace engine {

class Engine;

class Scene : public WithContext<Scene> {
 public:
  // A scene built apart from any engine (a checker's scratch scene) runs in the current one.
  Scene(std::string name, int buildIndex, Engine* engine = nullptr);
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  const std::string& name() const { return name_; }
  int buildIndex() const { return buildIndex_; }
  Engine& engine() const;

  // A new object, live at once (its components run from their creation on).
  SceneObject& createObject(std::string name, SceneObject* parent = nullptr);
  // A model for copies: never runs, never found by searches.
  SceneObject& createTemplate(std::string name, SceneObject* parent = nullptr);
  // Copies `original` with its subtree, components and field values. References inside the
  // copied subtree are pointed at the copy. Placed under `parent` with its local placement.
  SceneObject& instantiate(const SceneObject& original, SceneObject* parent = nullptr);

  // Destruction is carried out at the end of the frame; until then the target stays readable.
  // An object of another scene (of another engine, say) is left alone.
  void destroy(SceneObject& object);
  void destroy(Component& component);

  std::size_t rootCount() const { return roots_.size(); }
  SceneObject* root(std::size_t index) const { return roots_[index].get(); }
  std::size_t templateCount() const { return templates_.size(); }
  SceneObject* templateAt(std::size_t index) const { return templates_[index].get(); }
  // Path of names from a root ("Canvas/Menu/Title"); templates with a leading "$".
  [[nodiscard]] SceneObject* find(std::string_view path) const;
  std::size_t objectCount() const;

  // First component of type T on an active object, in hierarchy order.
  template <class T>
  [[nodiscard]] T* findFirstObjectByType() const {
    for (const auto& r : roots_)
      if (T* t = r->getComponentInChildren<T>(false)) return t;
    return nullptr;
  }
  template <class T>
  void findObjectsByType(std::vector<T*>& out) const {
    for (const auto& r : roots_) r->getComponentsInChildren<T>(out, false);
  }

  // While building, new objects and components wait; `wake` then runs every creation step
  // and every start step, as a scene load does.
  void beginBuilding() { building_ = true; }
  void wake();
  bool building() const { return building_; }

  // Points of the frame.
  void startPending();
  void update();
  void lateUpdate();
  void flushDestroyed();
  void quit();
  [[nodiscard]] bool hasPendingDestroy() const { return !destroyQueue_.empty(); }

 private:
  friend class SceneObject;
  friend class Component;

  void attached(Component& c);
  void create(Component& c);
  void refreshLive(Component& c);
  void objectActivated(SceneObject& o);
  void objectDeactivated(SceneObject& o);
  void destroyNow(SceneObject& o);
  void destroyComponentNow(Component& c);
  void runDestroyCallbacks(SceneObject& o);
  void forget(Component& c);
  void compact();
  SceneObject& makeObject(std::string name, SceneObject* parent, bool isTemplate);
  void copyInto(const SceneObject& from, SceneObject& to, ObjectRemap& remap,
                std::vector<std::pair<const Component*, Component*>>& pairs);
  void wakeSubtree(SceneObject& o);

  std::string name_;
  int buildIndex_;
  Engine* engine_;
  std::vector<std::unique_ptr<SceneObject>> roots_;
  std::vector<std::unique_ptr<SceneObject>> templates_;
  std::vector<Component*> updaters_, lateUpdaters_;
  std::size_t holes_ = 0;
  std::vector<Ref<Component>> startQueue_, startWork_;
  std::vector<Ref<Object>> destroyQueue_, destroyWork_;
  bool building_ = false;
  bool tearingDown_ = false;
};

}  // namespace engine
