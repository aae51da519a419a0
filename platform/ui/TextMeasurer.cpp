// The installed text measurer, or the built-in one.
#include "platform/ui/TextMeasurer.h"

#include "platform/ui/FixedAdvanceMeasurer.h"

namespace engine::ui {
namespace {
TextMeasurer*& installed() {
  static TextMeasurer* measurer = nullptr;
  return measurer;
}
}  // namespace

void setTextMeasurer(TextMeasurer* measurer) { installed() = measurer; }

TextMeasurer& textMeasurer() {
  static FixedAdvanceMeasurer builtIn;
  return installed() ? *installed() : builtIn;
}

}  // namespace engine::ui
