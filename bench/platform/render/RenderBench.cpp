// A full engine screen (1080 × 1920) of 500 sprites and 50 text runs, drawn offscreen; and a
// 2 MB text on that screen, laid out and drawn as far as it shows.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <array>
#include <string>

#include "bench/support/AllocationCounter.h"
#include "platform/render/OffscreenRenderBackend.h"
#include "platform/render/detail/FontLibrary.h"
#include "platform/render/detail/Shapes.h"
#include "platform/render/detail/TextLayout.h"

namespace engine {
namespace {

// Times the text layout, the draw list and the offscreen backend directly, with no engine or scene
// around them. A Frame keeps one draw list: build() refills it and draw() submits it, so the first
// three benchmarks can time both halves together and each one alone. Each of these warms its Frame
// up before reading the allocation counter, which leaves start-up work out of the count. The two
// long-text benchmarks share drawLongText and differ only in the layout call; they report growth
// of the process's peak memory, so the order they run in matters.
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
      Bitmap image = Bitmap::filled(64, 64, 255, 255, 255, 255);
      // The largest x ^ y is 63, and 63 * 4 = 252 still fits a byte. Image i gets the pattern in
      // channel i alone, so the three sprites differ in tint.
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
    // Restarting from the same seed makes every build produce the same list, so iterations and
    // runs stay comparable.
    std::uint32_t seed = 12345;
    auto next = [&seed](int range) {
      // The low bits of such a generator repeat after short periods, hence the shift before the
      // remainder. The result is a whole number from 0 to range - 1.
      seed = seed * 1664525u + 1013904223u;
      return static_cast<float>((seed >> 8) % static_cast<std::uint32_t>(range));
    };
    for (int i = 0; i < kQuads; ++i) {
      // Sides run from 40 to 199 and x goes up to 879, so the furthest right edge is 1078 and each
      // sprite stays within the 1080 wide screen; the height works out the same way.
      Rect rect{next(kWidth - 200), next(kHeight - 200), 40 + next(160), 40 + next(160)};
      Color color{0.5f + next(50) / 100, 0.5f + next(50) / 100, 0.5f + next(50) / 100, 0.6f + next(40) / 100};
      const TextureRegion& sprite = sprites_[i % 3];
      // One sprite in five is sliced, 100 of the 500. As 3 and 5 share no factor, each of the
      // three images is drawn both ways.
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
  // Members are initialised in declaration order, so textures_ must stay above the atlas that is
  // built from it.
  GlyphAtlas atlas_{textures_};
  std::array<TextureRegion, 3> sprites_;
  TextSettings settings_;
  TextLayout layout_;
  DrawList list_;
};

// Call it right after the timed loop, with a count read just before that loop: kAvgIterations
// divides the difference by the iterations.
void reportAllocations(benchmark::State& state, std::uint64_t before) {
  state.counters["allocations/frame"] =
      benchmark::Counter(static_cast<double>(bench::allocationCount() - before), benchmark::Counter::kAvgIterations);
}

void BM_BuildAndDrawFrame(benchmark::State& state) {
  Frame frame;
  frame.build();  // the first frames rasterise the glyphs, grow the buffers and cache the layers
  frame.draw();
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
  frame.draw();
  std::uint64_t before = bench::allocationCount();
  for (auto _ : state) frame.draw();
  reportAllocations(state, before);
  // Three indices make one triangle.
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

// ru_maxrss is a high-water mark that never falls, and Linux gives it in KiB. If the call fails,
// the zeroed struct yields 0.
long peakResidentKiB() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

// About 2 MB of wrapped paragraphs with a little markup.
std::string twoMegabyteText() {
  std::string text;
  // The size is tested before each append, so the text ends with a whole paragraph and slightly
  // exceeds 2,000,000 bytes.
  for (int p = 0; text.size() < 2'000'000; ++p)
    text += "Paragraph " + std::to_string(p) + ": the quick brown fox jumps over the lazy dog <color=yellow>" +
            std::to_string(p * 7) + " times</color>, and keeps on jumping until the line is full and wraps.\n";
  return text;
}

// The text fills a screen-sized box and runs on far below it: what a screenshot of it draws.
// peak_growth_KiB is how much the process's peak memory grew while drawing it.
void drawLongText(benchmark::State& state, bool visibleOnly) {
  std::string text = twoMegabyteText();
  TextureStore textures;
  FontLibrary fonts;
  GlyphAtlas atlas{textures};
  TextSettings settings;
  settings.font = &fonts.defaultFont();
  settings.size = 32;
  TextLayout layout;
  DrawList list;
  auto backend = makeOffscreenBackend(kWidth, kHeight);
  Rect screen{0, 0, kWidth, kHeight}, box{40, 0, kWidth - 80, kHeight};
  // Read after the text is built, so the string's own memory is not counted as growth.
  long before = peakResidentKiB();
  for (auto _ : state) {
    list.clear();
    if (visibleOnly) layout.buildVisible(text, settings, box, screen);
    else layout.build(text, settings, box);
    layout.draw(list, {}, atlas);
    backend->beginFrame(Color::black());
    backend->draw(list, textures);
    backend->endFrame();
  }
  state.counters["text_MB"] = static_cast<double>(text.size()) / 1e6;
  // Four vertices per glyph quad; the list was cleared at the start of each iteration, so this
  // counts the last one only.
  state.counters["glyphs_drawn"] = static_cast<double>(list.vertices().size() / 4);
  state.counters["peak_growth_KiB"] = static_cast<double>(peakResidentKiB() - before);
}

void BM_DrawLongTextAsFarAsItShows(benchmark::State& state) { drawLongText(state, true); }
BENCHMARK(BM_DrawLongTextAsFarAsItShows)->Unit(benchmark::kMillisecond);

// The whole text laid out and drawn, as every text was before: for comparison (and run last,
// since it raises the peak that the other one is measured against).
void BM_DrawLongTextWhole(benchmark::State& state) { drawLongText(state, false); }
// A fixed count spares the library's trial runs, which would repeat this slow case to find one.
BENCHMARK(BM_DrawLongTextWhole)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace engine

BENCHMARK_MAIN();
