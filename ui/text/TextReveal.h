// Uncovers a text in a label from left to right, one character per interval. The part not yet
// uncovered is shown through stringReplacer, which derived classes exchange: here it shows
// nothing, a plain reveal. Reveals are not stopped by later ones; each writes on its own interval.
//
//   {"type": "TextReveal", "textComponent": "/Canvas/Title:Text", "revealSpeed": 0.05}
#pragma once

#include <string>
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/scene/Describe.h"
#include "platform/ui/Text.h"

namespace DeziDUzadu {

class TextReveal : public engine::Component {
 protected:
  engine::Ref<engine::ui::Text> textComponent;
  float revealSpeed = 0.1f;  // seconds of game time per revealed character
  bool revealOnStartup = true;

 private:
  engine::WaitForSeconds wait{0.1f};  // shared by every step, so a new interval reaches the next wait

 protected:
  std::string builder;  // scratch of the replacement rules, cleared on each use

 public:
  static void describe(engine::scene::TypeBuilder<TextReveal>& t);
  float RevealSpeed() const { return revealSpeed; }
  void RevealSpeed(float value);

  // Reveals the label's own text when revealOnStartup is set.
  void onCreate() override;

  void replaceAndReveal(const std::string& message);

 protected:
  // What stands in for the hidden part `toReplace` of the text.
  virtual std::string stringReplacer(std::string_view toReplace);

 private:
  engine::Routine reveal(std::string text);
};

}  // namespace DeziDUzadu
