// Text measurement belongs to whoever owns the fonts (the renderer). It installs its measurer in
// its engine; until then a fixed-advance measurer serves, so that layout and editing work headless.
#pragma once

#include <cstddef>

#include "platform/core/Engine.h"
#include "platform/core/Math.h"

namespace engine::ui {

class Text;

// Where a caret stands, in the text's local space (relative to its rectangle's pivot).
struct CaretPlace {
  Vec2 bottom;       // x of the caret, y of the bottom of its line
  float height = 0;  // the line's height
  int line = 0;
};

class TextMeasurer {
 public:
  virtual ~TextMeasurer() = default;
  // Width of the widest line and height of all lines of `text`'s string in its settings,
  // wrapped at `wrapWidth` (zero or less: only line feeds break lines).
  virtual Vec2 preferredSize(const Text& text, float wrapWidth) = 0;
  // The caret before character `index` (code points, markup excluded; past the end: after the
  // last one), with the text laid out in its rectangle.
  virtual CaretPlace caret(const Text& text, std::size_t index) = 0;
  // The character index whose caret is nearest to the local point.
  virtual std::size_t characterIndexAt(const Text& text, Vec2 local) = 0;
};

// Installs the engine's measurer (not owned); nullptr brings back the built-in one.
void setTextMeasurer(Engine& engine, TextMeasurer* measurer);
TextMeasurer& textMeasurer(Engine& engine = Engine::current());

}  // namespace engine::ui
