/*
 * Owns the tree of objects of a scene and leads their components through creation, enabling,
 * start, updates and destruction. `attached` lists a new component for updates, `create` and
 * `refreshLive` bring it to life, and `startPending` runs `onStart` before `dispatch` lets its
 * updates through. Destroy requests wait in a queue until `flushDestroyed`. Flags on the component
 * are set before the matching hook runs, so a hook that calls back into the scene does not repeat
 * a step.
 */
#include "platform/core/Scene.h"

#include <algorithm>
#include <exception>
#include <string>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace engine {
namespace {

// A failing hook is reported and the frame goes on.
template <class F>
void guarded(Component& c, const char* hook, F&& f) {
  // Only exceptions derived from std::exception end here; anything else thrown passes on to the
  // caller.
  try {
    f();
  } catch (const std::exception& e) {
    log(std::string(hook) + " of " + c.type().name + " on '" + c.object().name() + "' failed: " + e.what());
  }
}

}  // namespace

Scene::Scene(std::string name, int buildIndex, Engine* engine)
    : name_(std::move(name)), buildIndex_(buildIndex), engine_(engine) {}

Scene::~Scene() {
  tearingDown_ = true;
  // Callbacks run over all the roots before the first is freed, so an `onDestroy` can still reach
  // objects under another root.
  for (auto& r : roots_) runDestroyCallbacks(*r);
  roots_.clear();
  templates_.clear();
  context_.clear();  // after the objects, whose components use it to the end
}

Engine& Scene::engine() const { return engine_ ? *engine_ : Engine::current(); }

SceneObject& Scene::makeObject(std::string name, SceneObject* parent, bool isTemplate) {
  auto o = std::unique_ptr<SceneObject>(new SceneObject(*this, std::move(name), isTemplate));
  // Taken before `o` is moved from; the object stays put on the heap when the owning vector grows.
  SceneObject& ref = *o;
  if (parent) {
    ref.parent_ = parent;
    ref.activeInHierarchy_ = parent->activeInHierarchy_;
    parent->children_.push_back(std::move(o));
  } else {
    (isTemplate ? templates_ : roots_).push_back(std::move(o));
  }
  return ref;
}

SceneObject& Scene::createObject(std::string name, SceneObject* parent) {
  // A child of a template is a template too, so its components stay out of the update lists.
  return makeObject(std::move(name), parent, parent && parent->template_);
}

SceneObject& Scene::createTemplate(std::string name, SceneObject* parent) {
  return makeObject(std::move(name), parent, true);
}

std::size_t Scene::objectCount() const {
  std::size_t n = 0;
  auto count = [&](auto&& self, const SceneObject& o) -> void {
    ++n;
    for (std::size_t i = 0; i < o.childCount(); ++i) self(self, *o.child(i));
  };
  for (const auto& r : roots_) count(count, *r);
  return n;
}

// "$Menu/Title" looks for "Menu" among the templates, then for its child "Title". The first root
// of a matching name is taken with no way back: if it lacks the child, a second root of that name
// is not tried. An empty path or a bare "$" gives null.
SceneObject* Scene::find(std::string_view path) const {
  const auto* list = &roots_;
  if (!path.empty() && path.front() == '$') {
    list = &templates_;
    path.remove_prefix(1);
  }
  SceneObject* current = nullptr;
  while (!path.empty()) {
    auto slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    SceneObject* next = nullptr;
    if (!current) {
      for (const auto& o : *list)
        if (o->name() == part) { next = o.get(); break; }
    } else {
      next = current->findChild(part);
    }
    if (!next) return nullptr;
    current = next;
    if (slash == std::string_view::npos) break;
    path.remove_prefix(slash + 1);
  }
  return current;
}

// --- component lifecycle ----------------------------------------------------------------------

void Scene::attached(Component& c) {
  SceneObject& o = c.object();
  if (o.template_) return;
  if (c.type().updates) {
    // The slot is remembered so that `forget` can clear it without a search.
    c.updateIndex_ = static_cast<std::int32_t>(updaters_.size());
    updaters_.push_back(&c);
  }
  if (c.type().lateUpdates) {
    c.lateUpdateIndex_ = static_cast<std::int32_t>(lateUpdaters_.size());
    lateUpdaters_.push_back(&c);
  }
  // The rest is left to `wake` or, for an inactive object, to its activation; both come through
  // `objectActivated`.
  if (building_ || !o.activeInHierarchy_) return;
  create(c);
  refreshLive(c);
}

void Scene::create(Component& c) {
  if (c.created_) return;
  c.created_ = true;
  guarded(c, "onCreate", [&] { c.onCreate(); });
}

void Scene::refreshLive(Component& c) {
  bool live = c.enabled_ && c.created_ && !c.destroyed_ && c.object().activeInHierarchy_ && !c.object().template_;
  if (live == c.live_) return;
  // Stored before the hook, which may change the state again. If `onEnable` calls
  // `setEnabled(false)`, the nested call runs `onDisable` and clears `live_`, and the check after
  // the hook then queues no start.
  c.live_ = live;
  if (live) {
    guarded(c, "onEnable", [&] { c.onEnable(); });
    if (!c.started_ && !c.startQueued_ && c.live_) {
      c.startQueued_ = true;
      startQueue_.emplace_back(&c);
    }
  } else {
    guarded(c, "onDisable", [&] { c.onDisable(); });
  }
}

void Scene::objectActivated(SceneObject& o) {
  if (building_ || o.template_) return;
  // The size and the active flag are read anew each round, since a hook may add components or
  // deactivate the object.
  for (std::size_t i = 0; i < o.components_.size() && o.activeInHierarchy_; ++i) {
    Component& c = *o.components_[i];
    create(c);
    if (o.activeInHierarchy_) refreshLive(c);
  }
}

void Scene::objectDeactivated(SceneObject& o) {
  if (o.template_) return;
  for (std::size_t i = 0; i < o.components_.size(); ++i) {
    Component& c = *o.components_[i];
    refreshLive(c);
    // Routines stop when the object is deactivated, even those of a component that was not live;
    // `refreshLive` itself leaves them alone.
    if (c.runsRoutines()) engine().routines().stopAll(&c);
  }
}

void Scene::wakeSubtree(SceneObject& o) {
  if (!o.activeInHierarchy_) return;
  objectActivated(o);
  for (std::size_t i = 0; i < o.children_.size(); ++i) wakeSubtree(*o.children_[i]);
}

void Scene::wake() {
  // Cleared first, or `objectActivated` would return at once. Starts come after all the trees, so
  // an `onStart` finds the active objects of every root created.
  building_ = false;
  for (std::size_t i = 0; i < roots_.size(); ++i) wakeSubtree(*roots_[i]);
  startPending();
}

void Scene::startPending() {
  while (!startQueue_.empty()) {
    // Starts queued by a hook go into the other vector, not the one being walked, and the outer
    // loop runs them in this same call.
    std::swap(startQueue_, startWork_);
    for (const Ref<Component>& ref : startWork_) {
      Component* c = ref.get();
      if (!c) continue;
      c->startQueued_ = false;
      // A component disabled while it waited is dropped here; with `startQueued_` cleared, its
      // next enabling queues it again.
      if (c->started_ || !c->live_) continue;
      c->started_ = true;
      guarded(*c, "onStart", [&] { c->onStart(); });
    }
    startWork_.clear();
  }
}

namespace {
// Components live apart in memory; fetching a few ahead hides most of the cache misses.
constexpr std::size_t kUpdatePrefetchDistance = 16;

template <class Hook>
void dispatch(const std::vector<Component*>& list, const char* name, Hook hook) {
  // The length is fixed at the start, so components added by a hook wait for the next pass. Slots
  // are read afresh because `forget` may null one during the pass.
  for (std::size_t i = 0, n = list.size(); i < n; ++i) {
    if (i + kUpdatePrefetchDistance < n) __builtin_prefetch(list[i + kUpdatePrefetchDistance]);
    Component* c = list[i];
    if (c && c->isActiveAndEnabled() && c->hasStarted()) guarded(*c, name, [&] { hook(*c); });
  }
}
}  // namespace

void Scene::update() {
  Engine::Iterating guard(engine());
  dispatch(updaters_, "onUpdate", [](Component& c) { c.onUpdate(); });
}

void Scene::lateUpdate() {
  Engine::Iterating guard(engine());
  dispatch(lateUpdaters_, "onLateUpdate", [](Component& c) { c.onLateUpdate(); });
}

void Component::setEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  // Before `onCreate` has run this changes nothing but the flag, which is taken into account when
  // the component is created.
  object_->scene_->refreshLive(*this);
}

// --- copies -----------------------------------------------------------------------------------

void Scene::copyInto(const SceneObject& from, SceneObject& to, ObjectRemap& remap,
                     std::vector<std::pair<const Component*, Component*>>& pairs) {
  remap.add(&from, &to);
  to.tag_ = from.tag_;
  to.activeSelf_ = from.activeSelf_;
  if (const RectTransform* r = from.rectTransform()) {
    RectTransform& rt = to.makeRect();
    rt.setAnchors(r->anchorMin(), r->anchorMax());
    rt.setPivot(r->pivot());
    rt.setSizeDelta(r->sizeDelta());
    rt.setAnchoredPosition3D(r->anchoredPosition3D());
  } else {
    to.transform().setLocalPosition(from.transform().localPosition());
  }
  to.transform().setLocalRotation(from.transform().localRotation());
  to.transform().setLocalScale(from.transform().localScale());
  remap.add(&from.transform(), &to.transform());
  // Starts past the first slot, as the transform has been copied above.
  for (std::size_t i = 1; i < from.components_.size(); ++i) {
    const Component& source = *from.components_[i];
    if (source.destroyed_ || !source.type().create) continue;
    Component& copy = to.addComponent(source.type());
    // Written directly, without `setEnabled`: no hook may run before the fields are copied.
    copy.enabled_ = source.enabled_;
    remap.add(&source, &copy);
    pairs.emplace_back(&source, &copy);
  }
  for (const auto& child : from.children_) {
    if (child->destroyQueued_) continue;
    SceneObject& c = makeObject(child->name(), &to, false);
    copyInto(*child, c, remap, pairs);
  }
}

SceneObject& Scene::instantiate(const SceneObject& original, SceneObject* parent) {
  bool wasBuilding = building_;
  // Keeps `attached` from running hooks on components whose fields are not filled in yet.
  building_ = true;
  SceneObject& copy = makeObject(original.name(), nullptr, false);
  ObjectRemap remap;
  std::vector<std::pair<const Component*, Component*>> pairs;
  copyInto(original, copy, remap, pairs);
  for (auto [source, target] : pairs)
    for (const ComponentType* t = &source->type(); t; t = t->base)
      for (const FieldAccess& f : t->fields) f.copy(*source, *target);
  // The whole subtree is in `remap` by now, so even a reference to a child copied last finds its
  // counterpart.
  for (auto [source, target] : pairs)
    for (const ComponentType* t = &source->type(); t; t = t->base)
      for (const FieldAccess& f : t->fields)
        if (f.remap) f.remap(*target, remap);
  // Recomputed below from the new parent, running the creation steps of what is active.
  auto fixActive = [](auto&& self, SceneObject& o) -> void {
    o.activeInHierarchy_ = false;
    for (auto& c : o.children_) self(self, *c);
  };
  if (parent) copy.setParent(parent, false);
  // Done while still building and after the parent is set, so that the update below starts from
  // inactive and sees a change on each object that should run.
  fixActive(fixActive, copy);
  // Restored, not cleared: a copy made during a scene build waits for `wake` with the rest.
  building_ = wasBuilding;
  copy.updateActiveInHierarchy(parent ? parent->activeInHierarchy_ : true);
  return copy;
}

// --- destruction ------------------------------------------------------------------------------

void Scene::destroy(SceneObject& object) {
  if (object.destroyQueued_ || &object.scene() != this) return;  // another scene's is not ours to end
  object.destroyQueued_ = true;
  destroyQueue_.emplace_back(&object);
}

void Scene::destroy(Component& component) {
  if (component.destroyed_ || &component == &component.object().transform() || &component.object().scene() != this)
    return;
  destroyQueue_.emplace_back(&component);
}

void Scene::forget(Component& c) {
  if (c.updateIndex_ >= 0) {
    // Nulled, not erased: erasing would shift the slots that other components remember and upset a
    // running `dispatch`.
    updaters_[c.updateIndex_] = nullptr;
    c.updateIndex_ = -1;
    ++holes_;
  }
  if (c.lateUpdateIndex_ >= 0) {
    lateUpdaters_[c.lateUpdateIndex_] = nullptr;
    c.lateUpdateIndex_ = -1;
    ++holes_;
  }
}

void Scene::destroyComponentNow(Component& c) {
  if (c.destroyed_) return;
  // Hooks are paired: `onDisable` runs only if the component was live, `onDestroy` only if it was
  // created.
  bool wasLive = c.live_;
  c.destroyed_ = true;
  c.live_ = false;
  if (wasLive) guarded(c, "onDisable", [&] { c.onDisable(); });
  if (c.runsRoutines()) engine().routines().stopAll(&c);
  if (c.created_) guarded(c, "onDestroy", [&] { c.onDestroy(); });
  forget(c);
}

void Scene::runDestroyCallbacks(SceneObject& o) {
  // Marked here as well, so that a hook asking to destroy a child whose turn has come adds nothing
  // to the queue.
  o.destroyQueued_ = true;
  for (std::size_t i = 0; i < o.components_.size(); ++i) destroyComponentNow(*o.components_[i]);
  for (std::size_t i = 0; i < o.children_.size(); ++i) runDestroyCallbacks(*o.children_[i]);
}

void Scene::destroyNow(SceneObject& o) {
  runDestroyCallbacks(o);
  std::unique_ptr<SceneObject> owned = o.detach();
}

void Scene::flushDestroyed() {
  while (!destroyQueue_.empty()) {
    // Requests made by the hooks land in the emptied queue and are met by the next round of the
    // loop.
    destroyWork_.swap(destroyQueue_);
    for (const Ref<Object>& ref : destroyWork_) {
      Object* target = ref.get();
      if (!target) continue;
      if (auto* o = dynamic_cast<SceneObject*>(target)) {
        destroyNow(*o);
      } else if (auto* c = dynamic_cast<Component*>(target)) {
        destroyComponentNow(*c);
        auto& list = c->object().components_;
        list.erase(std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == c; }));
      }
    }
    destroyWork_.clear();
  }
  // With 140 slots in both lists, 65 holes are left alone and 71 are squeezed out, so the cost of
  // moving entries is paid rarely.
  if (holes_ > 64 && holes_ * 2 > updaters_.size() + lateUpdaters_.size()) compact();
}

void Scene::compact() {
  auto squeeze = [](std::vector<Component*>& list, std::int32_t Component::*index) {
    // Order is kept: [A, null, C] becomes [A, C], and C's index goes from 2 to 1.
    std::size_t out = 0;
    for (Component* c : list)
      if (c) {
        c->*index = static_cast<std::int32_t>(out);
        list[out++] = c;
      }
    list.resize(out);
  };
  squeeze(updaters_, &Component::updateIndex_);
  squeeze(lateUpdaters_, &Component::lateUpdateIndex_);
  holes_ = 0;
}

void Scene::quit() {
  auto visit = [](auto&& self, SceneObject& o) -> void {
    for (std::size_t i = 0; i < o.components_.size(); ++i) {
      Component& c = *o.components_[i];
      // Disabled components and those on inactive objects are told too, provided they were once
      // created.
      if (c.created_ && !c.destroyed_) guarded(c, "onQuit", [&] { c.onQuit(); });
    }
    for (std::size_t i = 0; i < o.children_.size(); ++i) self(self, *o.children_[i]);
  };
  for (std::size_t i = 0; i < roots_.size(); ++i) visit(visit, *roots_[i]);
}

}  // namespace engine
