/*
 * Rewrites the whole label at every step of a coroutine: the uncovered prefix, then whatever
 * stringReplacer returns for the rest. Creation sets the interval and may start a reveal of the
 * label's own text; replaceAndReveal starts one for a given message. The border between the two
 * parts is a byte offset that moves by whole UTF-8 characters.
 */
#include "ui/text/TextReveal.h"

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/scene/Registry.h"
#include "platform/core/Utf8.h"

namespace DeziDUzadu {

void TextReveal::RevealSpeed(float value) {
  revealSpeed = value;
  wait = engine::WaitForSeconds{value};
}

void TextReveal::onCreate() {
  // Carries the interval read from the scene into wait, which would otherwise keep its default.
  RevealSpeed(revealSpeed);
  builder.clear();
  if (revealOnStartup) replaceAndReveal(textComponent ? textComponent->text() : std::string());
}

void TextReveal::replaceAndReveal(const std::string& message) {
  if (!textComponent) {
    engine::log(type().name + " on '" + object().name() + "': no text label set, so nothing is revealed");
    return;
  }
  startRoutine(reveal(message));
}

std::string TextReveal::stringReplacer([[maybe_unused]] std::string_view toReplace) { return {}; }

// The replacement is asked for afresh at every step, so random replacements change each time.
engine::Routine TextReveal::reveal(std::string text) {
  const std::size_t count = engine::utf8::characterCount(text);
  std::size_t end = 0;
  // One pass more than there are characters: "abc" is written with 0, 1, 2 and 3 of them
  // uncovered. The label is tested again each time, as it may go during a wait.
  for (std::size_t i = 0; i <= count && textComponent; ++i) {
    const std::string_view shown = std::string_view(text).substr(0, end);
    std::string line = stringReplacer(std::string_view(text).substr(end));
    line.insert(0, shown);
    textComponent->setText(std::move(line));
    co_await wait;
    end = engine::utf8::nextCharacter(text, end);
  }
}

void TextReveal::describe(engine::scene::TypeBuilder<TextReveal>& t) {
  t.field("textComponent", &TextReveal::textComponent);
  t.field("revealSpeed", &TextReveal::revealSpeed);
  t.field("revealOnStartup", &TextReveal::revealOnStartup);
  t.method("replaceAndReveal", &TextReveal::replaceAndReveal);
  t.method("RevealSpeed", static_cast<void (TextReveal::*)(float)>(&TextReveal::RevealSpeed));
}

}  // namespace DeziDUzadu
