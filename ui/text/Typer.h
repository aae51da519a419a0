// Writes text into the label on its own object one character at a time, like a typewriter, and
// erases it again the same way. Each request stops the one under way; the label keeps whatever
// that one had written. A placeholder sequence in the given text stands for a line break, so
// texts of several lines can be entered as one line.
//
//   {"type": "Typer", "message": "Mission 1___Reach the gate", "appendedText": "_"}
#pragma once

#include <string>
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/scene/Describe.h"
#include "platform/ui/Text.h"

namespace DeziDUzadu {

class Typer : public engine::Component {
 private:
  std::string message = "Replace me with some Text,I'll be flying in";
  float typeDelay = 0.03f;  // seconds of game time between two characters
  std::string appendedText;  // the cursor shown while typing; empty: none
  std::string newLinePlaceHolder = "___";
  engine::WaitForSeconds wait{0.03f};  // shared by every step, so a new delay reaches the next wait

 public:
  static void describe(engine::scene::TypeBuilder<Typer>& t);
  engine::Ref<engine::ui::Text> textComponent;

  float TypeDelay() const { return typeDelay; }
  void TypeDelay(float value);

  void onCreate() override;
  void onStart() override;

  // Types `text` in place of the label's text. Throws std::invalid_argument when
  // newLinePlaceHolder is empty (after the previous request was stopped).
  void ReplaceText(const std::string& text);
  // Types `text` after the label's text; the same failure.
  void AddText(const std::string& text);
  // Erases the label's text from its end.
  void HideText();
  // The label keeps what it shows, cursor included.
  void StopTyping();

 private:

  engine::RoutineHandle typeRoutine;

  std::string withLineBreaks(const std::string& text) const;
  void start(engine::Routine routine);
  engine::Routine type(std::string prefix, std::string text);
  engine::Routine erase(std::string shown);
  void show(std::string_view prefix, std::string_view typed, bool cursor);
};

}  // namespace DeziDUzadu
