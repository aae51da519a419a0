// Every component of the toolkit appears in at least one scene of the gallery. The toolkit's
// components are those that its libraries' registration calls put in a registry of their own
// (which also holds the engine's that they build on: those are not of the toolkit's namespace).
#include <gtest/gtest.h>

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "platform/core/Assets.h"
#include "platform/scene/Registry.h"
#include "tests/gallery/GalleryScenes.h"
#include "tween/TweenComponents.h"
#include "ui/dialogs/DialogsComponents.h"
#include "ui/foundation/FoundationComponents.h"
#include "ui/items/ItemsComponents.h"
#include "ui/lists/ListsComponents.h"
#include "ui/pages/PagesComponents.h"
#include "ui/text/TextComponents.h"
#include "ui/validation/ValidationComponents.h"

namespace {

std::string demangled(const std::type_info& type) {
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
  return status == 0 ? name.get() : type.name();
}

std::set<std::string> toolkitComponents() {
  engine::scene::ComponentRegistry toolkit;
  for (auto registerLibrary : {DeziDUzadu::registerTweenComponents, DeziDUzadu::registerUiFoundationComponents,
                               DeziDUzadu::registerUiDialogsComponents, DeziDUzadu::registerUiPagesComponents,
                               DeziDUzadu::registerUiListsComponents, DeziDUzadu::registerUiItemsComponents,
                               DeziDUzadu::registerUiValidationComponents, DeziDUzadu::registerUiTextComponents})
    registerLibrary(toolkit);
  std::set<std::string> names;
  for (const engine::ComponentType* type : toolkit.all()) {
    if (!type->create) continue;  // an abstract base, registered for its fields
    const std::unique_ptr<engine::Component> made = type->create();
    if (demangled(typeid(*made)).starts_with("DeziDUzadu::")) names.insert(type->name);
  }
  return names;
}

void collectTypes(const nlohmann::json& object, std::set<std::string>& used) {
  for (const auto& component : object.value("components", nlohmann::json::array())) used.insert(component.value("type", ""));
  for (const auto& child : object.value("children", nlohmann::json::array())) collectTypes(child, used);
}

// The component types named in the scenes of the build list (their objects and templates).
std::set<std::string> usedInScenes() {
  std::set<std::string> used;
  for (const std::string& scene : gallery_testing::buildListNames()) {
    const std::optional<std::string> text = engine::assets::read("scenes/" + scene + ".json");
    EXPECT_TRUE(text) << scene;
    if (!text) continue;
    const nlohmann::json document = nlohmann::json::parse(*text);
    for (const char* part : {"objects", "templates"})
      for (const auto& object : document.value(part, nlohmann::json::array())) collectTypes(object, used);
  }
  return used;
}

TEST(Gallery, EveryToolkitComponentAppearsInAScene) {
  const std::set<std::string> toolkit = toolkitComponents();
  ASSERT_GT(toolkit.size(), 50u) << "the toolkit's components are registered";
  const std::set<std::string> used = usedInScenes();
  std::vector<std::string> unused;
  for (const std::string& name : toolkit)
    if (!used.contains(name)) unused.push_back(name);
  EXPECT_EQ(unused, std::vector<std::string>{}) << "toolkit components that no gallery scene uses";
}

}  // namespace
