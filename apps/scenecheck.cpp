// Checks scene files: every scene of the build list, or the files given. Exits 1 when a file has a
// fault, 2 when the command line has one.
#include <cstdio>
#include <string>
#include <vector>

#include "apps/AllComponents.h"
#include "platform/app/CommandLine.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Utf8.h"
#include "platform/scene/Registry.h"
#include "platform/scene/SceneLoader.h"

int main(int argc, char** argv) {
  registerAllComponents(engine::scene::ComponentRegistry::instance());
  engine::Result<engine::AppOptions> options = engine::parseCommandLine(argc, argv);
  if (!options || options->help) {
    if (!options) std::fprintf(stderr, "scenecheck: %s\n", engine::utf8::oneLine(options.fault().message()).c_str());
    std::printf("usage: scenecheck [FILE...]\nChecks scene files; with no file, every scene of the build list.\n");
    return options ? 0 : 2;
  }
  engine::setLogToStderr(false);
  engine::Engine engine;  // scene objects need an engine to exist in, even unrun
  std::vector<std::string> files = options->arguments;
  std::vector<std::string> faults;
  if (files.empty()) {
    engine::Result<std::vector<engine::BuildEntry>> list = engine::scene::readBuildList();
    if (!list) faults.push_back(list.fault().message());
    else
      for (const auto& e : *list) files.push_back(e.file);
  }
  for (const auto& file : files)
    if (engine::Fault fault = engine::scene::checkSceneFile(file)) faults.push_back(fault.message());
  // A file's name from the command line may hold anything; each fault stays one line.
  for (const auto& f : faults) std::fprintf(stderr, "%s\n", engine::utf8::oneLine(f).c_str());
  if (!faults.empty()) return 1;
  std::printf("%zu scene file%s checked, no faults\n", files.size(), files.size() == 1 ? "" : "s");
  return 0;
}
