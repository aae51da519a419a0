/*
 * Looks scenes up in the build list and swaps the running scene for a new one. Requests only copy
 * an entry into `pending_`, where a later one overwrites an earlier one, until `performPending`
 * takes it. Both ways of loading fill the new scene in building mode, so its hooks wait until
 * `replace` has made it the active one.
 */
#include "platform/core/SceneManager.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace engine {

const BuildEntry* SceneManager::entry(int index) const {
  for (const auto& e : buildList_)
    if (e.index == index) return &e;
  return nullptr;
}

const BuildEntry* SceneManager::entry(std::string_view name) const {
  for (const auto& e : buildList_)
    if (e.name == name) return &e;
  return nullptr;
}

void SceneManager::loadScene(int buildIndex) {
  if (const BuildEntry* e = entry(buildIndex)) pending_ = *e;
  else log("Scene " + std::to_string(buildIndex) + " is not in the build list");
}

void SceneManager::loadScene(std::string_view name) {
  if (const BuildEntry* e = entry(name)) pending_ = *e;
  else log("Scene '" + std::string(name) + "' is not in the build list");
}

void SceneManager::reloadActive() {
  if (!active_) return;
  if (const BuildEntry* e = entry(active_->buildIndex())) pending_ = *e;
  else log("The active scene '" + active_->name() + "' is not in the build list and cannot be reloaded");
}

void SceneManager::replace(std::unique_ptr<Scene> next) {
  // While the old scene's hooks run, `hasActive` is already false and `active` must not be called.
  active_.reset();  // every component of the old scene is destroyed, its routines stop
  active_ = std::move(next);
  active_->wake();
}

bool SceneManager::loadNow(const BuildEntry& e) {
  if (!builder_) {
    log("No scene builder is installed; cannot load '" + e.name + "'");
    return false;
  }
  auto next = std::make_unique<Scene>(e.name, e.index, &engine_);
  next->beginBuilding();
  CurrentEngine scope(engine_);
  // On refusal the half-built scene is dropped here and `active_` is untouched.
  if (!builder_(*next, e)) return false;  // the builder has said why
  replace(std::move(next));
  return true;
}

Scene& SceneManager::loadBuilt(std::string name, const std::function<void(Scene&)>& build, int buildIndex) {
  auto next = std::make_unique<Scene>(std::move(name), buildIndex, &engine_);
  next->beginBuilding();
  CurrentEngine scope(engine_);
  build(*next);
  replace(std::move(next));
  return *active_;
}

bool SceneManager::performPending() {
  if (!pending_) return false;
  // Taken out before loading, so that a request made by the new scene's first hooks is kept for
  // the next call.
  BuildEntry e = std::move(*pending_);
  pending_.reset();
  (void)loadNow(e);  // a refused scene was told by its builder, and the running one stays
  return true;
}

void SceneManager::unload() {
  CurrentEngine scope(engine_);
  active_.reset();
}

}  // namespace engine
