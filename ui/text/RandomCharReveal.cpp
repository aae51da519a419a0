/*
 * Draws a fresh entry for each hidden character whenever the base reveal asks, and keeps spaces so
 * that the gaps between words stay visible.
 */
#include "ui/text/RandomCharReveal.h"

#include "platform/core/Engine.h"
#include "platform/scene/Registry.h"
#include "platform/core/Utf8.h"

namespace DeziDUzadu {

std::string RandomCharReveal::stringReplacer(std::string_view toReplace) {
  // With no entries there is no valid index to draw, so the base rule answers with an empty
  // string.
  if (replacementChars.empty()) return TextReveal::stringReplacer(toReplace);
  builder.clear();
  const int choices = static_cast<int>(replacementChars.size());
  for (std::size_t at = 0; at < toReplace.size(); at = engine::utf8::nextCharacter(toReplace, at))
    builder += toReplace[at] == ' ' ? std::string_view(" ")
                                    : std::string_view(replacementChars[engine::Random::range(0, choices)]);
  return builder;
}

void RandomCharReveal::describe(engine::scene::TypeBuilder<RandomCharReveal>& t) {
  t.base<TextReveal>();
  t.field("replacementChars", &RandomCharReveal::replacementChars);
}

}  // namespace DeziDUzadu
