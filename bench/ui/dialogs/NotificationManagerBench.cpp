#include <benchmark/benchmark.h>

#include <string>

#include "bench/support/AllocationCounter.h"
#include "platform/anim/AnimationService.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/scene/Registry.h"
#include "platform/scene/SceneLoader.h"
#include "platform/ui/UiSystem.h"
#include "ui/dialogs/DialogsComponents.h"
#include "ui/dialogs/NotificationManager.h"

namespace {

using DeziDUzadu::NotificationManager;

constexpr double kFrame = 1.0 / 60.0;

// The templates scene, run as a game would run it.
struct ToastScene {
  ToastScene() {
    engine::setLogToStderr(false);
    DeziDUzadu::registerUiDialogsComponents(engine::scene::ComponentRegistry::instance());
    engine::ui::installUi(engine);
    engine::installAnimation(engine);
    engine.scenes().loadBuilt("Bench", [](engine::Scene& s) {
      if (engine::Fault fault = engine::scene::loadSceneFile(s, "scenes/templates/Dialogs.json"))
        engine::log(fault.message());
    });
    engine.step(kFrame);
  }
  // While the first of a burst still shows, each further request leaves one more copy behind.
  void burst(int copies) {
    for (int i = 0; i <= copies; ++i)
      NotificationManager::instance().displayOrAddToast("Info", "Notification " + std::to_string(i), 1, false);
  }
  engine::Engine engine;
};

// A request made while the toast shows: a copy of the whole toast.
void BM_AddedToastCopy(benchmark::State& state) {
  ToastScene scene;
  scene.burst(0);
  const std::size_t objectsBefore = scene.engine.scene().objectCount();
  std::uint64_t allocations = 0;
  for (auto _ : state) {
    const std::uint64_t before = bench::allocationCount();
    NotificationManager::instance().displayOrAddToast("Info", "Another one", 1, false);
    allocations += bench::allocationCount() - before;
  }
  const auto copies = static_cast<double>(state.iterations());
  state.counters["objectsPerCopy"] =
      static_cast<double>(scene.engine.scene().objectCount() - objectsBefore) / copies;
  state.counters["allocationsPerCopy"] = static_cast<double>(allocations) / copies;
}
BENCHMARK(BM_AddedToastCopy)->Unit(benchmark::kMicrosecond);

// One frame once every toast has hidden: the copies that the manager keeps still animate and
// take part in the stack's layout.
void BM_FrameWithHiddenToastCopies(benchmark::State& state) {
  ToastScene scene;
  scene.burst(static_cast<int>(state.range(0)));
  for (int i = 0; i < 120; ++i) scene.engine.step(kFrame);
  for (auto _ : state) scene.engine.step(kFrame);
  state.counters["objects"] = static_cast<double>(scene.engine.scene().objectCount());
}
BENCHMARK(BM_FrameWithHiddenToastCopies)->Arg(0)->Arg(100)->Arg(1'000)->Unit(benchmark::kMicrosecond);

}  // namespace
