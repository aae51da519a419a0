// The gallery's scenes as the build list names them, the shapes of screen its checks run on, and
// the log rule of the gallery's tests.
#pragma once

#include <optional>
#include <ostream>
#include <tuple>
#include <string>
#include <string_view>
#include <vector>

#include "platform/app/Harness.h"

namespace gallery_testing {

// A shape of screen: its name and the window whose shape the screen takes (none: the design's
// own upright 1080 x 1920).
struct Shape {
  std::string name;
  std::optional<engine::Vec2> window;
};

// Tests print a shape by its name.
inline void PrintTo(const Shape& shape, std::ostream* out) { *out << shape.name; }

// Upright, and Landscape: a desktop window of 960 x 540 points.
std::vector<Shape> shapes();
// Those, and phones of 390 x 844 points upright and on their side, whose shapes lie beyond them.
std::vector<Shape> phoneShapesToo();
// The screen of `shape`, given before a scene loads so that the scene starts laid out for it.
void takeShape(engine::Harness& h, const Shape& shape);
// The scenes that keep their upright layout on a landscape screen.
bool staysUpright(std::string_view scene);

// The names of assets/scenes/build.json, in order (empty, with a test failure, when unreadable).
std::vector<std::string> buildListNames();
// "Canvas/TitleBar/Back": the object's path from its scene root.
std::string pathOf(const engine::SceneObject& object);
// "Lists_Landscape", for parameterised tests over scenes and shapes.
std::string sceneAndShapeName(const std::tuple<std::string, Shape>& param);

// A log line reports a fault when it says, in any letter case, that something failed, cannot be
// done, is missing, unknown, invalid, refused or not there, needs something, or is an error; or
// when a registry reports a name given twice. Status lines of the simulated advertising network,
// which declines requests by design, are news of the running game and no fault; so are an input
// validation's "Valid" and "Invalid".
bool reportsFault(std::string_view line);

}  // namespace gallery_testing
