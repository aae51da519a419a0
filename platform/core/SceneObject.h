// A scene object: name, tag, active flag, a place in the hierarchy, and its components.
// It owns its components and its children; the scene owns the root objects.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/RectTransform.h"

namespace engine {

class Scene;

class SceneObject : public Object {
 public:
  ~SceneObject() override;

  Scene& scene() const { return *scene_; }
  const std::string& tag() const { return tag_; }
  void setTag(std::string tag) { tag_ = std::move(tag); }
  bool compareTag(std::string_view tag) const { return tag_ == tag; }

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void setActive(bool active);
  // Template objects are models for copies: they never run and are never found.
  [[nodiscard]] bool isTemplate() const { return template_; }

  // Hierarchy.
  SceneObject* parent() const { return parent_; }
  std::size_t childCount() const { return children_.size(); }
  SceneObject* child(std::size_t index) const { return children_[index].get(); }
  [[nodiscard]] SceneObject* findChild(std::string_view name) const;
  // Moves under `parent` (nullptr: to the scene's roots). With worldPositionStays the world
  // placement is kept, otherwise the local one.
  void setParent(SceneObject* parent, bool worldPositionStays = true);
  int siblingIndex() const;
  void setSiblingIndex(int index);
  void setAsFirstSibling() { setSiblingIndex(0); }
  void setAsLastSibling() { setSiblingIndex(-1); }
  [[nodiscard]] bool isChildOf(const SceneObject& ancestor) const;

  Transform& transform() const { return *static_cast<Transform*>(components_[0].get()); }
  RectTransform* rectTransform() const {
    return transform().isRect() ? static_cast<RectTransform*>(&transform()) : nullptr;
  }
  // Turns the plain transform into a rectangle (scene files and user-interface objects).
  RectTransform& makeRect();

  // Components.
  template <class T>
  T& addComponent() {
    auto c = std::make_unique<T>();
    T& ref = *c;
    attach(std::move(c), componentType<T>());
    return ref;
  }
  Component& addComponent(const ComponentType& type);
  std::size_t componentCount() const { return components_.size(); }
  Component* component(std::size_t index) const { return components_[index].get(); }

  // Lookup by class or interface, without allocating.
  template <class T>
  [[nodiscard]] T* getComponent() const {
    for (const auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed_) return t;
    return nullptr;
  }
  template <class T>
  void getComponents(std::vector<T*>& out) const {
    for (const auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed_) out.push_back(t);
  }
  // This object, then its descendants depth first.
  template <class T>
  [[nodiscard]] T* getComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (T* t = getComponent<T>()) return t;
    for (const auto& child : children_)
      if (T* t = child->getComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <class T>
  void getComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy_) return;
    getComponents(out);
    for (const auto& child : children_) child->getComponentsInChildren(out, includeInactive);
  }
  // This object, then its ancestors.
  template <class T>
  [[nodiscard]] T* getComponentInParent() const {
    for (const SceneObject* o = this; o; o = o->parent_)
      if (T* t = o->getComponent<T>()) return t;
    return nullptr;
  }

  // Structural copy support for templates: the engine's copy runs through Scene::instantiate.
  std::vector<std::unique_ptr<SceneObject>>& childList() { return children_; }

 private:
  friend class Scene;
  friend class Component;
  SceneObject(Scene& scene, std::string name, bool isTemplate);
  void attach(std::unique_ptr<Component> c, const ComponentType& type);
  void updateActiveInHierarchy(bool parentActive);
  std::unique_ptr<SceneObject> detach();

  Scene* scene_;
  SceneObject* parent_ = nullptr;
  std::vector<std::unique_ptr<SceneObject>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  std::string tag_ = "Untagged";
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool template_ = false;
  bool destroyQueued_ = false;
};

template <class T>
T* Component::getComponent() const {
  return object_->getComponent<T>();
}

}  // namespace engine
