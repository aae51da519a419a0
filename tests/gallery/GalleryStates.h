// The states of each gallery scene that the layout and contrast checks visit: at rest, and those
// that change what shows (another menu open, an expanded row, a dialog, a swiped deck, a shown
// tooltip or toast, a marked field), each with what brings it about from the scene's start.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <tuple>
#include <string>
#include <vector>

#include "platform/app/Harness.h"
#include "tests/gallery/GalleryScenes.h"
#include "tests/gallery/Player.h"

namespace gallery_testing {

struct SceneState {
  std::string name;
  std::function<void(Player&)> act;
  bool controls = false;  // whether the controls it leaves reachable are to be tried under the pointer
};

// At rest first.
std::vector<SceneState> statesOf(const std::string& scene);

// Opens `scene` on a window of `shape` and brings it to `state`.
void reach(engine::Harness& h, Player& p, const Shape& shape, const std::string& scene, const SceneState& state);

// A test over each scene on each shape; the game's scene is left to the game's own tests.
class SceneOnShape : public testing::TestWithParam<std::tuple<std::string, Shape>> {
 protected:
  void SetUp() override {
    if (scene() == "Game") GTEST_SKIP() << "the game's scene is checked with the game";
  }
  const std::string& scene() const { return std::get<0>(GetParam()); }
  const Shape& shape() const { return std::get<1>(GetParam()); }
  // The scene in the state, from its start.
  void reach(engine::Harness& h, Player& p, const SceneState& state) {
    gallery_testing::reach(h, p, shape(), scene(), state);
  }
};

}  // namespace gallery_testing
