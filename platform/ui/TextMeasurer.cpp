// The installed text measurer, or the built-in one, of each engine.
#include "platform/ui/TextMeasurer.h"

#include "platform/ui/detail/FixedAdvanceMeasurer.h"

namespace engine::ui {
namespace {
struct EngineTextMeasurer {
  TextMeasurer* installed = nullptr;
  FixedAdvanceMeasurer builtIn;
};
}  // namespace

void setTextMeasurer(Engine& engine, TextMeasurer* measurer) {
  engine.context<EngineTextMeasurer>().installed = measurer;
}

TextMeasurer& textMeasurer(Engine& engine) {
  EngineTextMeasurer& m = engine.context<EngineTextMeasurer>();
  return m.installed ? *m.installed : m.builtIn;
}

}  // namespace engine::ui
