/*
 * Measures three costs of the item classes: looking items up in a menu's registry, registering a
 * menu's children, and moving an item during a drag. Each benchmark builds its own engine and
 * scene before its loop, so setup stays out of the timing, and keeps a pointer to what the scene
 * builder made. The look-up and drag runs also count allocations around the measured calls and
 * report them per iteration.
 */
#include <benchmark/benchmark.h>

#include <string>

#include "bench/support/AllocationCounter.h"
#include "platform/core/Engine.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "ui/items/BaseItemMenu.h"
#include "ui/items/DraggableItem.h"

namespace {

using namespace DeziDUzadu;

struct Fruit : engine::Component {};

// Makes registerChildrenAsItems public here, so that the benchmarks can call it directly.
class FruitMenu : public BaseItemMenu<Fruit> {
 public:
  using BaseItemMenu::registerChildrenAsItems;
};

// Lookups in a registry of n items spread over ten names: by identifier and by the name whose
// items were registered last.
void BM_LookUp(benchmark::State& state) {
  engine::Engine engine;
  FruitMenu* menu = nullptr;
  engine.scenes().loadBuilt("Bench", [&](engine::Scene& s) {
    engine::SceneObject& shelf = s.createObject("Shelf");
    menu = &shelf.addComponent<FruitMenu>();
    for (int i = 0; i < state.range(0); ++i)
      s.createObject("Fruit" + std::to_string(i % 10), &shelf).addComponent<Fruit>();
  });
  menu->registerChildrenAsItems();
  const ItemId last = menu->object().child(menu->object().childCount() - 1)->getComponent<Fruit>()->instanceId();
  // Item i is named after i % 10 and every Arg below is a multiple of ten, so the last item ends
  // in 9: with 1,000 items, i = 999 gives Fruit9. Another size could break the match between this
  // name and the last item.
  const std::string name = "Fruit9";

  std::uint64_t allocations = 0;
  for (auto _ : state) {
    const std::uint64_t before = bench::allocationCount();
    benchmark::DoNotOptimize(menu->getItem(last));
    benchmark::DoNotOptimize(menu->getItem(name));
    benchmark::DoNotOptimize(menu->itemExists(name));
    allocations += bench::allocationCount() - before;
  }
  // An iteration makes three calls, so this figure is their sum, not the cost of one.
  state.counters["allocationsPerLookUp"] = static_cast<double>(allocations) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_LookUp)->Arg(10)->Arg(1'000)->Arg(100'000)->Unit(benchmark::kNanosecond);

// Registering the n items below a menu, the way an inventory or level menu starts.
void BM_RegisterChildren(benchmark::State& state) {
  engine::Engine engine;
  engine::SceneObject* shelf = nullptr;
  engine.scenes().loadBuilt("Bench", [&](engine::Scene& s) {
    shelf = &s.createObject("Shelf");
    for (int i = 0; i < state.range(0); ++i)
      s.createObject("Fruit" + std::to_string(i % 10), shelf).addComponent<Fruit>();
  });
  for (auto _ : state) {
    FruitMenu& menu = shelf->addComponent<FruitMenu>();
    menu.registerChildrenAsItems();
    benchmark::DoNotOptimize(menu.itemExists("Fruit0"));
    // The timing covers adding the menu, registering and one existence check; destroying the menu
    // and the frame after it stay outside.
    state.PauseTiming();
    engine.scene().destroy(menu);
    engine.step(1.0 / 60.0);
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_RegisterChildren)->Arg(1'000)->Arg(100'000)->Unit(benchmark::kMicrosecond);

// One pointer movement of a drag: the handler that runs every frame while an item is dragged.
void BM_DragMovement(benchmark::State& state) {
  engine::Engine engine;
  DraggableItem* item = nullptr;
  engine.scenes().loadBuilt("Bench", [&](engine::Scene& s) {
    engine::SceneObject& canvas = s.createObject("Canvas");
    canvas.makeRect();
    canvas.addComponent<engine::ui::Canvas>();
    engine::SceneObject& apple = s.createObject("Apple", &canvas);
    apple.makeRect();
    apple.addComponent<engine::ui::CanvasGroup>();
    item = &apple.addComponent<DraggableItem>();
  });
  engine::ui::PointerEventData pointer;
  pointer.position = {100, 100};
  item->onBeginDrag(pointer);

  std::uint64_t allocations = 0;
  float x = 100;
  for (auto _ : state) {
    pointer.position = {x, 100};
    // x climbs by one from 100 to 1001 and then starts again at 100, so consecutive movements
    // differ in position.
    x = x > 1000 ? 100 : x + 1;
    const std::uint64_t before = bench::allocationCount();
    item->onDrag(pointer);
    allocations += bench::allocationCount() - before;
  }
  state.counters["allocationsPerMovement"] = static_cast<double>(allocations) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_DragMovement)->Unit(benchmark::kNanosecond);

}  // namespace
