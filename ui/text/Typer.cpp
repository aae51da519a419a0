/*
 * Types text into a label, or erases it, one character per delay. ReplaceText, AddText and
 * HideText each stop the running routine before starting their own, so that two do not write to
 * the label at once. The routines own copies of their strings and rebuild the whole line through
 * show at every step, with appendedText as a cursor at its end until the work is nearly done.
 */
#include "ui/text/Typer.h"

#include <stdexcept>

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/scene/Registry.h"
#include "platform/core/Utf8.h"

namespace DeziDUzadu {

void Typer::TypeDelay(float value) {
  typeDelay = value;
  wait = engine::WaitForSeconds{value};
}

void Typer::onCreate() {
  textComponent.reset(getComponent<engine::ui::Text>());
  if (!textComponent) engine::log("Typer on '" + object().name() + "': no Text on its object, so nothing is typed");
  TypeDelay(typeDelay);
}

void Typer::onStart() {
  if (!message.empty()) AddText(message);
}

void Typer::ReplaceText(const std::string& text) {
  StopTyping();
  start(type({}, withLineBreaks(text)));
}

void Typer::AddText(const std::string& text) {
  StopTyping();
  std::string typed = withLineBreaks(text);
  // The present text is copied as the prefix, because each step overwrites the label.
  start(type(textComponent ? textComponent->text() : std::string(), std::move(typed)));
}

void Typer::HideText() {
  StopTyping();
  start(erase(textComponent ? textComponent->text() : std::string()));
}

void Typer::StopTyping() {
  if (typeRoutine) stopRoutine(typeRoutine);
}

std::string Typer::withLineBreaks(const std::string& text) const {
  // An empty placeholder would match at every position without moving the search forward, and the
  // loop below would not end.
  if (newLinePlaceHolder.empty())
    throw std::invalid_argument("Typer on '" + object().name() + "': newLinePlaceHolder is empty");
  std::string result;
  result.reserve(text.size());
  std::size_t from = 0;
  // With "|" as placeholder, "a|b" gives "a" and a line break here; the rest, "b", is appended
  // after the loop.
  for (std::size_t at; (at = text.find(newLinePlaceHolder, from)) != std::string::npos;
       from = at + newLinePlaceHolder.size())
    result.append(text, from, at - from).push_back('\n');
  result.append(text, from);
  return result;
}

void Typer::start(engine::Routine routine) {
  if (textComponent) typeRoutine = startRoutine(std::move(routine));
}

// Type-in is an append to nothing. The cursor goes once one character or none is left to type.
engine::Routine Typer::type(std::string prefix, std::string text) {
  const std::size_t count = engine::utf8::characterCount(text);
  std::size_t end = 0;
  // For "abc" this writes "", "a", "ab" and "abc" after the prefix, the first two with the cursor.
  // An empty text still gets one pass, which writes the prefix alone.
  for (std::size_t i = 0; i <= count && textComponent; ++i) {
    show(prefix, std::string_view(text).substr(0, end), i + 1 < count);
    co_await wait;
    end = engine::utf8::nextCharacter(text, end);
  }
}

// Unlike typing, the cursor stays until the last character is gone.
engine::Routine Typer::erase(std::string shown) {
  std::size_t end = shown.size();
  // For "ab", i runs 2, 1, 0 and the label shows "ab", "a" and nothing. The exit for 0 comes after
  // the write, so the empty line is shown too.
  for (std::size_t i = engine::utf8::characterCount(shown);; --i) {
    if (!textComponent) co_return;
    show({}, std::string_view(shown).substr(0, end), i != 0);
    co_await wait;
    if (i == 0) co_return;
    end = engine::utf8::previousCharacter(shown, end);
  }
}

void Typer::show(std::string_view prefix, std::string_view typed, bool cursor) {
  std::string line;
  line.reserve(prefix.size() + typed.size() + appendedText.size());
  line.append(prefix).append(typed);
  if (cursor) line += appendedText;
  // Not tested here: both routines check the label right before they call.
  textComponent->setText(std::move(line));
}

void Typer::describe(engine::scene::TypeBuilder<Typer>& t) {
  t.field("message", &Typer::message);
  t.field("typeDelay", &Typer::typeDelay);
  t.field("appendedText", &Typer::appendedText);
  t.field("newLinePlaceHolder", &Typer::newLinePlaceHolder);
  t.field("textComponent", &Typer::textComponent);
  t.method("ReplaceText", &Typer::ReplaceText);
  t.method("AddText", &Typer::AddText);
  t.method("HideText", &Typer::HideText);
  t.method("StopTyping", &Typer::StopTyping);
  t.method("TypeDelay", static_cast<void (Typer::*)(float)>(&Typer::TypeDelay));
}

}  // namespace DeziDUzadu
