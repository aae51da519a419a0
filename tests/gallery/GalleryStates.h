// The states of each gallery scene that the layout and contrast checks visit: at rest, and those
// that change what shows (another menu open, an expanded row, a dialog, a swiped deck, a shown
// tooltip or toast, a marked field), each with what brings it about from the scene's start.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "tests/gallery/Player.h"

namespace gallery_testing {

struct SceneState {
  std::string name;
  std::function<void(Player&)> act;
  bool controls = false;  // whether the controls it leaves reachable are to be tried under the pointer
};

// At rest first.
std::vector<SceneState> statesOf(const std::string& scene);

}  // namespace gallery_testing
