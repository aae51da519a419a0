// A text label: a UTF-8 string with its font (an asset name; the renderer loads fonts), size,
// style, colour, alignment, wrapping and line spacing, and optional rich-text markup
// (<b>, <i>, <color=...>, <size=...>). Its preferred size comes from the text measurer.
#pragma once

#include <string>

#include "platform/scene/Describe.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/LayoutInterfaces.h"
#include "platform/ui/TextAnchor.h"

namespace engine::ui {

enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };
enum class HorizontalWrapMode { Wrap, Overflow };
enum class VerticalWrapMode { Truncate, Overflow };

class Text : public Graphic, public ILayoutElement {
 public:
  static void describe(engine::scene::TypeBuilder<Text>& t);
  Text();

  const std::string& text() const { return text_; }
  void setText(std::string text);
  const std::string& font() const { return font_; }
  void setFont(std::string font);
  int fontSize() const { return fontSize_; }
  void setFontSize(int size);
  FontStyle fontStyle() const { return fontStyle_; }
  void setFontStyle(FontStyle style);
  TextAnchor alignment() const { return alignment_; }
  void setAlignment(TextAnchor alignment) { alignment_ = alignment; }
  HorizontalWrapMode horizontalOverflow() const { return horizontalOverflow_; }
  void setHorizontalOverflow(HorizontalWrapMode mode);
  // Truncate hides lines that do not fit the rectangle's height entirely.
  VerticalWrapMode verticalOverflow() const { return verticalOverflow_; }
  void setVerticalOverflow(VerticalWrapMode mode) { verticalOverflow_ = mode; }
  // Times the font's line height from one line to the next.
  float lineSpacing() const { return lineSpacing_; }
  void setLineSpacing(float spacing);
  bool richText() const { return richText_; }
  void setRichText(bool rich);

  bool bold() const { return fontStyle_ == FontStyle::Bold || fontStyle_ == FontStyle::BoldAndItalic; }
  bool italic() const { return fontStyle_ == FontStyle::Italic || fontStyle_ == FontStyle::BoldAndItalic; }
  bool wraps() const { return horizontalOverflow_ == HorizontalWrapMode::Wrap; }

  // Preferred width: the unwrapped text; preferred height: wrapped at the current width.
  float preferredWidth() const override;
  float preferredHeight() const override;

 private:
  std::string text_;
  std::string font_ = "DejaVuSans";
  int fontSize_ = 14;
  FontStyle fontStyle_ = FontStyle::Normal;
  TextAnchor alignment_ = TextAnchor::UpperLeft;
  HorizontalWrapMode horizontalOverflow_ = HorizontalWrapMode::Wrap;
  VerticalWrapMode verticalOverflow_ = VerticalWrapMode::Truncate;
  float lineSpacing_ = 1;
  bool richText_ = true;
};

}  // namespace engine::ui
