/*
 * Extends the dial's progress display with a label: the base draws first, then the value is
 * formatted and given its suffix.
 */
#include "ui/text/TextDial.h"

#include "platform/scene/Registry.h"
#include "ui/text/CompositeFormat.h"

namespace DeziDUzadu {

void TextDial::onCreate() {
  // Has to come first, since displayProgress formats with it.
  format = MNumberFormatImpl::formatNumbersBehindComma(*this, numbersBehindComma);
  if (text) text->setText(formatComposite(format, value));
  displayProgress();
}

void TextDial::displayProgress() {
  Dial::displayProgress();
  if (text) text->setText(formatComposite(format, value) + append);
}

void TextDial::describe(engine::scene::TypeBuilder<TextDial>& t) {
  t.base<Dial>();
  t.field("text", &TextDial::text);
  t.field("numbersBehindComma", &TextDial::numbersBehindComma);
  t.field("append", &TextDial::append);
}

}  // namespace DeziDUzadu
