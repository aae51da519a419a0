// The programs' one registration call: every library's types, each placeable in a scene, and every
// type that the scene files of assets/ name.
#include "apps/AllComponents.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "platform/core/Assets.h"
#include "platform/scene/Registry.h"
#include "tests/support/SceneTextFixture.h"

namespace {

using engine::scene::ComponentRegistry;

// Types without a create function are left out, since a scene cannot place them. The set also
// sorts the names, so the scene built from them has the same order on every run.
std::set<std::string> creatableTypes() {
  std::set<std::string> names;
  for (const engine::ComponentType* type : ComponentRegistry::instance().all())
    if (type->create) names.insert(type->name);
  return names;
}

using AllComponents = testing_support::SceneTextFixture;

TEST_F(AllComponents, ASceneWithEveryRegisteredTypeLoads) {
  const std::set<std::string> names = creatableTypes();
  // Guards against a nearly empty registry, with which the load below would succeed and prove
  // little.
  ASSERT_GT(names.size(), 100u);
  std::string children;
  for (const std::string& name : names) {
    if (!children.empty()) children += ",\n";
    // Each type gets an object of its own, named after it. For Button this appends {"name":
    // "Button", "rect": {}, "components": [{"type": "Button"}]}.
    children += R"({"name": ")" + name + R"(", "rect": {}, "components": [{"type": ")" + name + R"("}]})";
  }
  const std::string scene = R"({"objects": [{"name": "Canvas", "rect": {}, "components": [{"type": "Canvas"}],
                                "children": [)" + children + "]}]}";
  // The fault converts to true when loading failed, and its message is printed then.
  auto fault = load(scene);
  EXPECT_FALSE(fault) << fault.message();
}

// The component types that `node` and everything inside it name.
void collectComponentTypes(const nlohmann::json& node, std::set<std::string>& out) {
  if (node.is_object()) {
    auto components = node.find("components");
    if (components != node.end() && components->is_array())
      for (const auto& c : *components)
        if (c.contains("type") && c["type"].is_string()) out.insert(c["type"].get<std::string>());
    // This descends into the components array again, so types named inside a component's own
    // values are found too. Visiting a name twice is harmless in a set.
    for (const auto& [key, value] : node.items()) collectComponentTypes(value, out);
  } else if (node.is_array()) {
    for (const auto& value : node) collectComponentTypes(value, out);
  }
}

TEST(AllComponentsOfTheScenes, EveryTypeTheSceneFilesNameIsRegistered) {
  auto buildList = engine::assets::find("scenes/build.json");
  ASSERT_TRUE(buildList);
  std::set<std::string> named;
  // build.json only serves to locate the scene folder; the walk takes in every .json file below
  // it, including build.json itself.
  for (const auto& entry : std::filesystem::recursive_directory_iterator(buildList->parent_path())) {
    if (entry.path().extension() != ".json") continue;
    std::ifstream in(entry.path());
    // Malformed JSON throws here and so fails the test.
    collectComponentTypes(nlohmann::json::parse(in), named);
  }
  // Without this a walk that found no scenes would pass, as the loop below would have nothing to
  // check.
  EXPECT_GT(named.size(), 50u);
  for (const std::string& name : named) EXPECT_TRUE(ComponentRegistry::instance().find(name)) << name;
}

}  // namespace
