// The toolkit's one registration call: the templates it ships load with it alone, and it holds
// every type that the programs register, but the game's and the examples' own.
#include "ui/toolkit/Toolkit.h"

#include <gtest/gtest.h>

#include <cxxabi.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "apps/AllComponents.h"
#include "platform/core/Assets.h"
#include "platform/scene/Registry.h"
#include "platform/scene/SceneLoader.h"

namespace {

std::set<std::string> namesIn(const engine::scene::ComponentRegistry& registry) {
  std::set<std::string> names;
  for (const engine::ComponentType* type : registry.all()) names.insert(type->name);
  return names;
}

// The demangler allocates its result with malloc, hence free as the deleter. The returned string
// is built before the buffer is released; if demangling fails, the mangled name is returned
// instead.
std::string demangled(const std::type_info& type) {
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
  return status == 0 ? name.get() : type.name();
}

// A game component is of the game's namespace; an example has its header in examples/.
bool gameOrExample(const engine::ComponentType& type) {
  // Looks in the source tree, so an example counts as one only while its header is named exactly
  // like the registered type.
  if (std::filesystem::exists(std::filesystem::path(TOOLKIT_TEST_SOURCE_DIR) / "examples" / (type.name + ".h")))
    return true;
  // Creates a component just to read its dynamic type, whose namespace decides. A type without a
  // create function cannot be judged this way and counts as neither game nor example.
  return type.create && demangled(typeid(*type.create())).starts_with("rebound::");
}

TEST(Toolkit, RegistersEveryTypeOfTheProgramsButTheGamesAndTheExamples) {
  engine::scene::ComponentRegistry toolkit, programs;
  DeziDUzadu::registerToolkit(toolkit);
  registerAllComponents(programs);
  const std::set<std::string> inToolkit = namesIn(toolkit);
  // Without a lower bound, two empty registries would leave nothing missing and the test would
  // pass.
  ASSERT_GT(inToolkit.size(), 80u);
  std::vector<std::string> missing;
  for (const engine::ComponentType* type : programs.all())
    if (!inToolkit.contains(type->name) && !gameOrExample(*type)) missing.push_back(type->name);
  // Comparing with an empty list, rather than asking whether it is empty, makes a failure print
  // the missing names.
  EXPECT_EQ(missing, std::vector<std::string>{}) << "types the programs register that the toolkit's call leaves out";
  // Named directly because the comparison above would not notice an engine type absent from both
  // registries.
  for (const char* engineType : {"Camera", "Canvas", "Animator", "AudioSource", "BoxCollider2D", "MeshRenderer"})
    EXPECT_TRUE(inToolkit.contains(engineType)) << engineType;
}

TEST(Toolkit, ItsTemplateFilesLoadWithItsCallAlone) {
  // One known file serves to locate the folder; the loop then takes in whatever scene files lie
  // beside it.
  const std::optional<std::filesystem::path> dialogs = engine::assets::find("scenes/templates/Dialogs.json");
  ASSERT_TRUE(dialogs);
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(dialogs->parent_path())) {
    if (entry.path().extension() != ".json") continue;
    ++files;
    const engine::Fault fault = engine::scene::checkSceneFile(entry.path().string());
    EXPECT_FALSE(fault) << fault.message();
  }
  // Keeps the test from passing on a folder where the loop found next to nothing to check.
  EXPECT_GE(files, 2);
}

}  // namespace
