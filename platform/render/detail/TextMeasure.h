// Measures user-interface texts with the real fonts, for layout and for editing carets.
#pragma once

#include "platform/render/detail/TextLayout.h"
#include "platform/render/detail/UiPainter.h"
#include "platform/ui/TextMeasurer.h"

namespace engine {

class FontTextMeasurer : public ui::TextMeasurer {
 public:
  explicit FontTextMeasurer(UiPainter& painter) : painter_(painter) {}

  Vec2 preferredSize(const ui::Text& text, float wrapWidth) override;
  ui::CaretPlace caret(const ui::Text& text, std::size_t index) override;
  std::size_t characterIndexAt(const ui::Text& text, Vec2 local) override;

 private:
  void layOut(const ui::Text& text);

  UiPainter& painter_;
  TextLayout layout_;
};

}  // namespace engine
