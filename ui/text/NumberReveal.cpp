#include "ui/text/NumberReveal.h"

#include <charconv>

#include "platform/core/Engine.h"
#include "platform/scene/Registry.h"
#include "platform/core/Utf8.h"

namespace DeziDUzadu {

std::string NumberReveal::stringReplacer(std::string_view toReplace) {
  builder.clear();
  for (std::size_t at = 0; at < toReplace.size(); at = engine::utf8::nextCharacter(toReplace, at)) {
    if (toReplace[at] == ' ') {
      builder += ' ';
      continue;
    }
    // A 32-bit int takes at most 11 characters with its sign, so to_chars cannot run out of room.
    char digits[12];
    auto written = std::to_chars(digits, digits + sizeof digits, engine::Random::range(minNumber, maxNumber));
    builder.append(digits, written.ptr);
  }
  return builder;
}

void NumberReveal::describe(engine::scene::TypeBuilder<NumberReveal>& t) {
  t.base<TextReveal>();
  t.field("minNumber", &NumberReveal::minNumber);
  t.field("maxNumber", &NumberReveal::maxNumber);
}

}  // namespace DeziDUzadu
