/*
 * Maintains the tree of scene objects: who owns whom, sibling order, and the active state passed
 * down from parents. Each object sits in exactly one owning list, its parent's children or the
 * scene's roots or templates, and moving it means taking its unique_ptr out of one list and
 * putting it into another. Changes of components and of active state are reported to the scene,
 * which runs the components.
 */
#include "platform/core/SceneObject.h"

#include <algorithm>

#include "platform/core/Scene.h"

namespace engine {

SceneObject::SceneObject(Scene& scene, std::string name, bool isTemplate) : scene_(&scene), template_(isTemplate) {
  setName(std::move(name));
  // The transform must stay component 0, because transform() casts that slot without checking. It
  // is added directly, so the scene isn't told of it through attached.
  auto t = std::make_unique<Transform>();
  t->object_ = this;
  t->type_ = &componentType<Transform>();
  components_.push_back(std::move(t));
}

SceneObject::~SceneObject() {
  // Children go before this object's own components; the default member order would do the
  // reverse.
  children_.clear();
  components_.clear();
}

SceneObject* SceneObject::findChild(std::string_view name) const {
  for (const auto& c : children_)
    if (c->name() == name) return c.get();
  return nullptr;
}

bool SceneObject::isChildOf(const SceneObject& ancestor) const {
  for (const SceneObject* p = parent_; p; p = p->parent_)
    if (p == &ancestor) return true;
  return false;
}

RectTransform& SceneObject::makeRect() {
  if (RectTransform* r = rectTransform()) return *r;
  Transform& old = transform();
  auto rect = std::make_unique<RectTransform>();
  rect->object_ = this;
  rect->type_ = &componentType<RectTransform>();
  rect->setLocalRotation(old.localRotation());
  rect->setLocalScale(old.localScale());
  rect->storedLocalPosition_ = old.localPosition();
  // This destroys the old Transform, so references to it taken before the call are no longer
  // valid.
  components_[0] = std::move(rect);
  return *rectTransform();
}

void SceneObject::attach(std::unique_ptr<Component> c, const ComponentType& type) {
  // Owner and type are set before the scene is told, so the component is complete by the time
  // attached sees it.
  c->object_ = this;
  c->type_ = &type;
  Component& ref = *c;
  components_.push_back(std::move(c));
  scene_->attached(ref);
}

Component& SceneObject::addComponent(const ComponentType& type) {
  auto c = type.create();
  Component& ref = *c;
  attach(std::move(c), type);
  return ref;
}

void SceneObject::setActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  updateActiveInHierarchy(parent_ ? parent_->activeInHierarchy_ : true);
}

void SceneObject::updateActiveInHierarchy(bool parentActive) {
  bool now = parentActive && activeSelf_;
  // An unchanged state ends the descent: a child that is itself switched off stays inactive when
  // its parent is turned on, and so does everything below it.
  if (now == activeInHierarchy_) return;
  activeInHierarchy_ = now;
  if (now) scene_->objectActivated(*this);
  else scene_->objectDeactivated(*this);
  for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->updateActiveInHierarchy(now);
}

// Hands ownership to the caller; dropping the result destroys the object and its subtree.
std::unique_ptr<SceneObject> SceneObject::detach() {
  auto& list = parent_ ? parent_->children_ : (template_ ? scene_->templates_ : scene_->roots_);
  auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == this; });
  std::unique_ptr<SceneObject> self = std::move(*it);
  list.erase(it);
  parent_ = nullptr;
  return self;
}

void SceneObject::setParent(SceneObject* newParent, bool worldPositionStays) {
  // Moving an object under itself or a descendant would cut the subtree off from the scene in a
  // loop of owners.
  if (newParent == parent_ || newParent == this || (newParent && newParent->isChildOf(*this))) return;
  Transform& t = transform();
  // World values are read while the old parent still applies, since detaching changes what they
  // are computed from.
  Vec3 worldPos = t.position();
  Quat worldRot = t.rotation();
  Vec3 worldScale = t.lossyScale();
  std::unique_ptr<SceneObject> self = detach();
  parent_ = newParent;
  auto& list = newParent ? newParent->children_ : (template_ ? scene_->templates_ : scene_->roots_);
  list.push_back(std::move(self));
  t.invalidateSubtree();
  if (worldPositionStays) {
    Vec3 parentScale = newParent ? newParent->transform().lossyScale() : Vec3::one();
    // A world scale of 6 under a parent scaled by 2 gives a local scale of 3; a parent scale of 0
    // keeps the 6.
    auto safeDiv = [](float a, float b) { return b != 0 ? a / b : a; };
    t.setLocalScale({safeDiv(worldScale.x, parentScale.x), safeDiv(worldScale.y, parentScale.y),
                     safeDiv(worldScale.z, parentScale.z)});
    t.setRotation(worldRot);
    t.setPosition(worldPos);
  }
  updateActiveInHierarchy(newParent ? newParent->activeInHierarchy_ : true);
}

int SceneObject::siblingIndex() const {
  const auto& list = parent_ ? parent_->children_ : (template_ ? scene_->templates_ : scene_->roots_);
  for (std::size_t i = 0; i < list.size(); ++i)
    if (list[i].get() == this) return static_cast<int>(i);
  return -1;
}

void SceneObject::setSiblingIndex(int index) {
  auto& list = parent_ ? parent_->children_ : (template_ ? scene_->templates_ : scene_->roots_);
  int current = siblingIndex();
  int last = static_cast<int>(list.size()) - 1;
  // Out of range means last: among 3 siblings, both -1 and 7 become 2.
  int target = index < 0 || index > last ? last : index;
  if (current == target) return;
  std::unique_ptr<SceneObject> self = std::move(list[current]);
  list.erase(list.begin() + current);
  // `target` is the final position, so no shift is needed after the erase: moving A to 2 in A B C
  // D gives B C A D.
  list.insert(list.begin() + target, std::move(self));
  transform().markDirty();
}

}  // namespace engine
