// A full engine screen (1080 × 1920) of 500 sprites and 50 text runs, drawn offscreen.
#include <benchmark/benchmark.h>

#include <array>
#include <string>

#include "bench/support/AllocationCounter.h"
#include "platform/render/FontLibrary.h"
#include "platform/render/OffscreenRenderBackend.h"
#include "platform/render/Shapes.h"
#include "platform/render/TextLayout.h"

namespace engine {
namespace {

constexpr int kWidth = 1080, kHeight = 1920, kQuads = 500, kTexts = 50;

const std::array<const char*, 5> kTexts5 = {
    "Score <color=yellow>12 480</color>",
    "<b>Level 7</b> - the boundaries close in",
    "Tap to bounce. <i>Collect the stars</i> for power",
    "<size=40>BEST</size> <color=#80FF80>99 999</color>",
    "Currently <color='green'>Valid</color>",
};

class Frame {
 public:
  Frame() : backend_(makeOffscreenBackend(kWidth, kHeight)) {
    for (int i = 0; i < 3; ++i) {
      Image image = Image::filled(64, 64, 255, 255, 255, 255);
      for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) image.pixel(x, y)[i] = static_cast<std::uint8_t>((x ^ y) * 4);
      sprites_[i] = textures_.sprite(textures_.create(std::move(image)));
      sprites_[i].border = {16, 16, 16, 16};
    }
    settings_.font = &fonts_.defaultFont();
    settings_.size = 28;
    settings_.color = Color{0.95f, 0.95f, 1, 1};
  }

  void build() {
    list_.clear();
    std::uint32_t seed = 12345;
    auto next = [&seed](int range) {
      seed = seed * 1664525u + 1013904223u;
      return static_cast<float>((seed >> 8) % static_cast<std::uint32_t>(range));
    };
    for (int i = 0; i < kQuads; ++i) {
      Rect rect{next(kWidth - 200), next(kHeight - 200), 40 + next(160), 40 + next(160)};
      Color color{0.5f + next(50) / 100, 0.5f + next(50) / 100, 0.5f + next(50) / 100, 0.6f + next(40) / 100};
      const Sprite& sprite = sprites_[i % 3];
      if (i % 5 == 0)
        addSlicedSprite(list_, rect, {}, color, sprite);
      else
        addSprite(list_, rect, {}, color, sprite);
    }
    for (int i = 0; i < kTexts; ++i) {
      Rect rect{20 + next(300), 40.0f * i, 700, 80};
      layout_.build(kTexts5[i % kTexts5.size()], settings_, rect);
      layout_.draw(list_, {}, atlas_);
    }
  }

  void draw() {
    backend_->beginFrame(Color{0.05f, 0.05f, 0.1f, 1});
    backend_->draw(list_, textures_);
    backend_->endFrame();
  }

  const DrawList& list() const { return list_; }

 private:
  std::unique_ptr<RenderBackend> backend_;
  TextureStore textures_;
  FontLibrary fonts_;
  GlyphAtlas atlas_{textures_};
  std::array<Sprite, 3> sprites_;
  TextSettings settings_;
  TextLayout layout_;
  DrawList list_;
};

void reportAllocations(benchmark::State& state, std::uint64_t before) {
  state.counters["allocations/frame"] =
      benchmark::Counter(static_cast<double>(bench::allocationCount() - before), benchmark::Counter::kAvgIterations);
}

void BM_BuildAndDrawFrame(benchmark::State& state) {
  Frame frame;
  frame.build();  // first frame rasterises the glyphs and grows the buffers
  frame.draw();
  std::uint64_t before = bench::allocationCount();
  for (auto _ : state) {
    frame.build();
    frame.draw();
  }
  reportAllocations(state, before);
}
BENCHMARK(BM_BuildAndDrawFrame)->Unit(benchmark::kMillisecond);

void BM_DrawBuiltFrame(benchmark::State& state) {
  Frame frame;
  frame.build();
  frame.draw();
  std::uint64_t before = bench::allocationCount();
  for (auto _ : state) frame.draw();
  reportAllocations(state, before);
  state.counters["triangles"] = static_cast<double>(frame.list().indices().size() / 3);
}
BENCHMARK(BM_DrawBuiltFrame)->Unit(benchmark::kMillisecond);

void BM_BuildFrameList(benchmark::State& state) {
  Frame frame;
  frame.build();
  std::uint64_t before = bench::allocationCount();
  for (auto _ : state) frame.build();
  reportAllocations(state, before);
}
BENCHMARK(BM_BuildFrameList)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace engine

BENCHMARK_MAIN();
