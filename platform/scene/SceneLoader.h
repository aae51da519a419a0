// Scene files: JSON documents of objects (names, tags, active flags, placements, rectangles,
// components with their field values, children) and template objects.
//
//   {"objects": [{"name": "Canvas", "rect": {...}, "components": [{"type": "Canvas"}],
//                 "children": [...]}],
//    "templates": [{"name": "Enemy", ...}]}
//
// A scene may use the templates of other files, which join it before its own:
//
//   {"templateFiles": ["scenes/templates/Dialogs.json"], "objects": [...]}
//
// Only their templates (and those of the files they list) are read; objects in them are not.
// A faulty file is refused with one message "file: /json/pointer: what is wrong".
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Fault.h"
#include "platform/core/SceneManager.h"

namespace engine {
class Engine;
}

namespace engine::scene {

// Every number of a scene file lies from -1,000,000 to 1,000,000: positions, sizes, scales and
// counts on a phone's screen come nowhere near, and no product of a few of them overflows the
// arithmetic of layout and rendering.
constexpr double kLargestSceneNumber = 1e6;

// Builds the document into `scene` (which is being built).
Fault loadSceneText(Scene& scene, std::string_view text, const std::string& label);
// Reads the asset `assetPath` ("scenes/Game.json") or a file path.
Fault loadSceneFile(Scene& scene, const std::string& path);

// The build list, "scenes/build.json": {"scenes": ["Game", "MainMenue", ...]}; a scene's
// index is its place in the list and its file "scenes/<name>.json".
Result<std::vector<BuildEntry>> readBuildList(const std::string& assetPath = "scenes/build.json");

// Installs the build list and the scene-file builder in the engine.
Fault installSceneFiles(Engine& engine);

// Checks one scene file without running anything.
Fault checkSceneFile(const std::string& path);

// How a file is named in messages: relative to the working folder when inside it.
std::string displayPath(const std::string& path);

}  // namespace engine::scene
