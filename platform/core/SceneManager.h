// The build list of scenes and scene loading. A load that is asked for during a frame is
// carried out at the end of that frame.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Scene.h"

namespace engine {

struct BuildEntry {
  int index = 0;
  std::string name;
  std::string file;  // asset path of the scene file
};

class Engine;

class SceneManager {
 public:
  explicit SceneManager(Engine& engine) : engine_(engine) {}

  // Fills a scene that is being built; returns false when the scene was refused (the builder
  // has logged why).
  using Builder = std::function<bool(Scene&, const BuildEntry&)>;

  void setBuildList(std::vector<BuildEntry> list) { buildList_ = std::move(list); }
  const std::vector<BuildEntry>& buildList() const { return buildList_; }
  [[nodiscard]] const BuildEntry* entry(int index) const;
  [[nodiscard]] const BuildEntry* entry(std::string_view name) const;
  void setBuilder(Builder builder) { builder_ = std::move(builder); }
  const Builder& builder() const { return builder_; }

  Scene& active() { return *active_; }
  [[nodiscard]] bool hasActive() const { return active_ != nullptr; }

  // Requests, carried out at the end of the frame.
  void loadScene(int buildIndex);
  void loadScene(std::string_view name);
  void reloadActive();

  // Loads at once (before the first frame, or from the end-of-frame step). The old scene is
  // replaced only when the new one was built.
  [[nodiscard]] bool loadNow(const BuildEntry& entry);
  // A scene built in code (tests, tools).
  Scene& loadBuilt(std::string name, const std::function<void(Scene&)>& build, int buildIndex = -1);
  // Carries out a pending request; true when one was carried out.
  bool performPending();
  void unload();

 private:
  // Within the engine's CurrentEngine scope, which its callers hold: both scenes' components run there.
  void replace(std::unique_ptr<Scene> next);

  Engine& engine_;
  std::vector<BuildEntry> buildList_;
  Builder builder_;
  std::unique_ptr<Scene> active_;
  std::optional<BuildEntry> pending_;
};

}  // namespace engine
