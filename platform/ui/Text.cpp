// Text: its settings, the layout notices of their changes, and its measured sizes.
#include "platform/ui/Text.h"

#include <algorithm>

#include "platform/core/RectTransform.h"
#include "platform/scene/Registry.h"
#include "platform/ui/TextMeasurer.h"

namespace engine::ui {

// The default colour is a dark opaque grey, 50 of 255 in each channel, about 0.196.
Text::Text() { setColor({50 / 255.0f, 50 / 255.0f, 50 / 255.0f, 1}); }

// This and the setters below return early when the value is unchanged, so assigning the same value
// each frame does not request a new layout. The alignment and vertical overflow setters in the
// header do not mark the layout at all.
void Text::setText(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  setLayoutDirty();
}

void Text::setFont(std::string font) {
  if (font == font_) return;
  font_ = std::move(font);
  setLayoutDirty();
}

void Text::setFontSize(int size) {
  // Clamped before the comparison, so that -5 on a label already at size 0 counts as no change.
  size = std::max(size, 0);
  if (size == fontSize_) return;
  fontSize_ = size;
  setLayoutDirty();
}

void Text::setFontStyle(FontStyle style) {
  if (style == fontStyle_) return;
  fontStyle_ = style;
  setLayoutDirty();
}

void Text::setHorizontalOverflow(HorizontalWrapMode mode) {
  if (mode == horizontalOverflow_) return;
  horizontalOverflow_ = mode;
  setLayoutDirty();
}

void Text::setLineSpacing(float spacing) {
  if (spacing == lineSpacing_) return;
  lineSpacing_ = spacing;
  setLayoutDirty();
}

void Text::setRichText(bool rich) {
  if (rich == richText_) return;
  richText_ = rich;
  setLayoutDirty();
}

// A wrap width of 0 tells the measurer to break lines at line feeds only, so the result does not
// depend on the current rectangle.
float Text::preferredWidth() const { return textMeasurer().preferredSize(*this, 0).x; }

// Depends on the rectangle's present width, so a layout must settle the width before it asks for
// the height. When the label overflows horizontally or has no rectangle, the width passed is 0 and
// the text is measured unwrapped.
float Text::preferredHeight() const {
  float width = wraps() && rectTransform() ? rectTransform()->rect().width : 0;
  return textMeasurer().preferredSize(*this, width).y;
}

}  // namespace engine::ui

using engine::ui::Text;

void Text::describe(engine::scene::TypeBuilder<Text>& t) {
  // The numbers must follow the order of the enum's declaration. anchorFraction also computes with
  // them: MiddleRight is 5, so 5 % 3 = 2 gives 1 from the left and 5 / 3 = 1 gives 0.5 from the
  // top.
  engine::scene::registerEnum<engine::ui::TextAnchor>("TextAnchor", {{"UpperLeft", 0},
                                                                     {"UpperCenter", 1},
                                                                     {"UpperRight", 2},
                                                                     {"MiddleLeft", 3},
                                                                     {"MiddleCenter", 4},
                                                                     {"MiddleRight", 5},
                                                                     {"LowerLeft", 6},
                                                                     {"LowerCenter", 7},
                                                                     {"LowerRight", 8}});
  engine::scene::registerEnum<engine::ui::FontStyle>("FontStyle",
                                                     {{"Normal", 0}, {"Bold", 1}, {"Italic", 2}, {"BoldAndItalic", 3}});
  engine::scene::registerEnum<engine::ui::HorizontalWrapMode>("HorizontalWrapMode", {{"Wrap", 0}, {"Overflow", 1}});
  engine::scene::registerEnum<engine::ui::VerticalWrapMode>("VerticalWrapMode", {{"Truncate", 0}, {"Overflow", 1}});
  t.base<engine::ui::Graphic>();
  // The properties are bound to the setters rather than to the fields, so a value written through
  // them gets the same clamping and layout marking as one set from code.
  t.property("text", &Text::text, &Text::setText);
  t.property("font", &Text::font, &Text::setFont);
  t.property("fontSize", &Text::fontSize, &Text::setFontSize);
  t.property("fontStyle", &Text::fontStyle, &Text::setFontStyle);
  t.property("alignment", &Text::alignment, &Text::setAlignment);
  t.property("horizontalOverflow", &Text::horizontalOverflow, &Text::setHorizontalOverflow);
  t.property("verticalOverflow", &Text::verticalOverflow, &Text::setVerticalOverflow);
  t.property("lineSpacing", &Text::lineSpacing, &Text::setLineSpacing);
  t.property("richText", &Text::richText, &Text::setRichText);
  // setText is registered as a method in addition to serving as the setter of the "text" property.
  t.method("setText", &Text::setText);
}
