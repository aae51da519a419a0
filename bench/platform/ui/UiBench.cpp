// The user interface's per-frame costs: raycasting a pointer through a crowded canvas, and a
// frame of a settled interface.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/support/AllocationCounter.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/Raycaster.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/VerticalLayoutGroup.h"

namespace {

using namespace engine;
using namespace engine::ui;

RectTransform& place(SceneObject& o, Rect area) {
  RectTransform& r = o.makeRect();
  r.setAnchors({0, 0}, {0, 0});
  r.setPivot({0, 0});
  r.setAnchoredPosition(area.min());
  r.setSizeDelta(area.size());
  return r;
}

SceneObject& canvasIn(Scene& s) {
  SceneObject& canvas = s.createObject("Canvas");
  canvas.makeRect();
  canvas.addComponent<Canvas>();
  return canvas;
}

// 100 rows of 100 cells, 8 units square at a pitch of 10, over a background. A point in a gap
// misses every cell and hits the background: the raycast visits all 10,001 graphics.
void buildGrid(Scene& s) {
  SceneObject& canvas = canvasIn(s);
  SceneObject& back = s.createObject("Back", &canvas);
  place(back, {0, 0, 1000, 1000});
  back.addComponent<Image>();
  for (int row = 0; row < 100; ++row) {
    SceneObject& line = s.createObject("Row", &canvas);
    place(line, {0, 10.0f * row, 1000, 10});
    for (int column = 0; column < 100; ++column) {
      SceneObject& cell = s.createObject("Cell", &line);
      place(cell, {10.0f * column, 0, 8, 8});
      cell.addComponent<Image>();
    }
  }
}

void BM_RaycastThroughTenThousandGraphics(benchmark::State& state) {
  setLogToStderr(false);
  Engine engine;
  installUi(engine);
  engine.scenes().loadBuilt("Grid", buildGrid);
  engine.step(1.0 / 60);
  Scene& scene = engine.scene();
  std::uint64_t allocations = bench::allocationCount();
  for (auto _ : state) benchmark::DoNotOptimize(raycast(scene, {505, 509}));
  state.counters["allocations"] = static_cast<double>(bench::allocationCount() - allocations);
  state.counters["graphics"] = 10001;
}
BENCHMARK(BM_RaycastThroughTenThousandGraphics)->Unit(benchmark::kMicrosecond);

// The same grid with the pointer over cells all over it: on average half the graphics lie above
// the one hit.
void BM_RaycastOntoOneOfTenThousandGraphics(benchmark::State& state) {
  setLogToStderr(false);
  Engine engine;
  installUi(engine);
  engine.scenes().loadBuilt("Grid", buildGrid);
  engine.step(1.0 / 60);
  Scene& scene = engine.scene();
  std::uint32_t seed = 7;
  for (auto _ : state) {
    seed = seed * 1664525u + 1013904223u;
    float x = static_cast<float>(seed % 100) * 10 + 4, y = static_cast<float>((seed >> 8) % 100) * 10 + 4;
    benchmark::DoNotOptimize(raycast(scene, {x, y}));
  }
}
BENCHMARK(BM_RaycastOntoOneOfTenThousandGraphics)->Unit(benchmark::kMicrosecond);

// A pointer event end to end: the mouse moves every frame over the grid's gaps.
void BM_PointerFrameOverTenThousandGraphics(benchmark::State& state) {
  setLogToStderr(false);
  Engine engine;
  installUi(engine);
  engine.scenes().loadBuilt("Grid", buildGrid);
  int i = 0;
  for (int warm = 0; warm < 3; ++warm) {
    engine.input().moveMouse({505.0f + static_cast<float>(i++ & 1) * 10, 509});
    engine.step(1.0 / 60);
  }
  std::uint64_t allocations = bench::allocationCount();
  for (auto _ : state) {
    engine.input().moveMouse({505.0f + static_cast<float>(i++ & 1) * 10, 509});
    engine.step(1.0 / 60);
  }
  state.counters["allocations"] = static_cast<double>(bench::allocationCount() - allocations);
}
BENCHMARK(BM_PointerFrameOverTenThousandGraphics)->Unit(benchmark::kMicrosecond);

// A settings screen with a scrolling list: 200 rows of a background, a label and a button with
// its own image and label, laid out by a vertical group: 1,000 user-interface elements.
void buildList(Scene& s) {
  SceneObject& canvas = canvasIn(s);
  SceneObject& view = s.createObject("View", &canvas);
  place(view, {40, 100, 1000, 1600});
  view.addComponent<Image>();
  view.addComponent<RectMask2D>();
  SceneObject& content = s.createObject("Content", &view);
  RectTransform& c = place(content, {0, 0, 1000, 0});
  c.setAnchors({0, 1}, {0, 1});
  c.setPivot({0, 1});
  auto& group = content.addComponent<VerticalLayoutGroup>();
  group.setSpacing(8);
  group.setChildForceExpandHeight(false);
  for (int i = 0; i < 200; ++i) {
    SceneObject& row = s.createObject("Row" + std::to_string(i), &content);
    place(row, {0, 0, 1000, 80});
    row.addComponent<Image>();
    row.addComponent<LayoutElement>().setMinHeight(80);
    SceneObject& label = s.createObject("Label", &row);
    place(label, {20, 10, 600, 60});
    label.addComponent<Text>().setText("Option " + std::to_string(i));
    SceneObject& button = s.createObject("Button", &row);
    place(button, {700, 10, 280, 60});
    button.addComponent<Image>();
    button.addComponent<Button>();
    SceneObject& caption = s.createObject("Caption", &button);
    place(caption, {0, 0, 280, 60});
    caption.addComponent<Text>().setText("Change");
  }
  auto& scroll = view.addComponent<ScrollRect>();
  scroll.setContent(&c);
}

void BM_SettledFrameOfAThousandElementUi(benchmark::State& state) {
  setLogToStderr(false);
  Engine engine;
  installUi(engine);
  engine.scenes().loadBuilt("List", buildList);
  engine.input().moveMouse({300, 900});  // resting over the list: it is raycast every frame
  for (int i = 0; i < 3; ++i) engine.step(1.0 / 60);
  std::uint64_t allocations = bench::allocationCount();
  for (auto _ : state) engine.step(1.0 / 60);
  state.counters["allocations"] = static_cast<double>(bench::allocationCount() - allocations);
}
BENCHMARK(BM_SettledFrameOfAThousandElementUi)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
