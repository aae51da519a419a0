// Cost of one physics step over a screen full of colliders, most of them apart.
#include <benchmark/benchmark.h>

#include "bench/support/AllocationCounter.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/physics2d/BoxCollider2D.h"
#include "platform/physics2d/CircleCollider2D.h"
#include "platform/physics2d/PhysicsWorld2D.h"
#include "platform/physics2d/TriggerHandler2D.h"

using namespace engine;

namespace {

struct Counter : Component, ITriggerHandler2D {
  long contacts = 0;
  void onTriggerEnter2D(Collider2D&) override { ++contacts; }
};

// A grid of `count` boxes and circles 40 units apart; every tenth one moves each step, and a few
// overlapping pairs keep the contact lists busy.
void StepManyColliders(benchmark::State& state) {
  setLogToStderr(false);
  Engine engine;
  PhysicsWorld2D& world = installPhysics2D(engine);
  std::vector<Transform*> movers;
  engine.scenes().loadBuilt("Bench", [&](Scene& s) {
    const long count = state.range(0);
    for (long i = 0; i < count; ++i) {
      SceneObject& o = s.createObject("Body");
      o.transform().setPosition({static_cast<float>(i % 100) * 40, static_cast<float>(i / 100) * 40, 0});
      if (i % 2) o.addComponent<BoxCollider2D>().size = {20, 20};
      else o.addComponent<CircleCollider2D>().radius = 10;
      o.addComponent<Counter>();
      if (i % 10 == 0) movers.push_back(&o.transform());
      if (i % 100 == 0) {
        SceneObject& twin = s.createObject("Twin");
        twin.transform().setPosition(o.transform().position() + Vec3{5, 0, 0});
        twin.addComponent<BoxCollider2D>().size = {20, 20};
      }
    }
  });
  float direction = 1;
  auto moveAndStep = [&] {
    for (Transform* t : movers) t->setPosition(t->position() + Vec3{6 * direction, 0, 0});
    direction = -direction;
    world.step();
  };
  for (int warm = 0; warm < 4; ++warm) moveAndStep();  // the buffers reach their size
  std::uint64_t before = bench::allocationCount();
  for (auto _ : state) moveAndStep();
  auto perStep = static_cast<double>(bench::allocationCount() - before) / static_cast<double>(state.iterations());
  state.counters["allocs/step"] = perStep;
  state.counters["colliders"] = static_cast<double>(Collider2D::liveColliders(engine.scene()).size());
  state.counters["contacts"] = static_cast<double>(world.contactCount());
  if (perStep > 0) state.SkipWithError("the step allocated");
}
BENCHMARK(StepManyColliders)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
