/*
 * Answers size and caret questions about a text using the painter's own font and settings. The
 * caret queries rebuild layout_ on each call and work in the text's local space, while
 * preferredSize() goes through measureText() and leaves layout_ alone.
 */
#include "platform/render/detail/TextMeasure.h"

#include <cmath>
#include <limits>

#include "platform/core/RectTransform.h"
#include "platform/ui/Text.h"

namespace engine {

void FontTextMeasurer::layOut(const ui::Text& text) {
  const RectTransform* r = text.rectTransform();
  layout_.build(text.text(), painter_.settingsFor(text, text.color()), r ? r->rect() : Rect{});
}

Vec2 FontTextMeasurer::preferredSize(const ui::Text& text, float wrapWidth) {
  TextSettings settings = painter_.settingsFor(text, text.color());
  settings.wrap = settings.wrap && wrapWidth > 0;
  return measureText(text.text(), settings, wrapWidth);
}

ui::CaretPlace FontTextMeasurer::caret(const ui::Text& text, std::size_t index) {
  layOut(text);
  Caret c = layout_.caret(index);
  return {c.bottom, c.height, static_cast<int>(layout_.lineOf(index))};
}

std::size_t FontTextMeasurer::characterIndexAt(const ui::Text& text, Vec2 local) {
  layOut(text);
  std::size_t best = 0;
  float bestDistance = std::numeric_limits<float>::max();
  // The count itself is included, as the caret can also stand after the last character.
  for (std::size_t i = 0; i <= layout_.characterCount(); ++i) {
    Caret c = layout_.caret(i);
    // Lines first: a point between two lines belongs to the nearer one, then the nearer caret.
    float dy = local.y < c.bottom.y ? c.bottom.y - local.y : std::max(0.0f, local.y - (c.bottom.y + c.height));
    // A caret whose line is 2 away and 5 across scores 2005, so one on the point's own line wins
    // even at 300 across.
    float distance = dy * 1000 + std::fabs(local.x - c.bottom.x);
    if (distance < bestDistance) {
      bestDistance = distance;
      best = i;
    }
  }
  return best;
}

}  // namespace engine
