// Accepts a text in which its regular expression finds a match (anywhere: the presets' anchors
// make them whole-text tests). The pattern is one of five presets or typed in by the scene:
//
//   {"type": "RegexValidator", "failurmessage": "Not a date", "regexToMatch": {"choice": "^\\d+$"}}
//
// Patterns typed in are read with RE2's syntax, and matching is RE2's, in time linear in the text,
// so long inputs that almost match (a trap for backtracking matchers with the nested repetitions
// of Domain and E-Mail) are decided promptly. For that, RE2 has no back-references (\1) and no
// lookarounds ((?=...), (?!...), (?<=...)), and a counted repetition goes up to {1000}. A pattern
// that does not compile (one of those, say) is reported in one log line at creation, and then
// every input fails.
#pragma once

#include <memory>

#include "platform/scene/Describe.h"
#include "ui/validation/AbstractInputValidator.h"
#include "ui/validation/StringOptions.h"

namespace re2 {
class RE2;
}

namespace DeziDUzadu {

class RegexValidator : public AbstractInputValidator {
 public:
  static void describe(engine::scene::TypeBuilder<RegexValidator>& t);
  // The presets Year between 1900-2099, Domain, URL, Date and E-Mail; the year is chosen.
  RegexValidator();
  ~RegexValidator() override;

  StringOptions regexToMatch;

  void onCreate() override;
  // Text that is not valid UTF-8 fails without a search.
  bool validateInput(const std::string& input) override;

 private:
  std::unique_ptr<re2::RE2> regex;  // empty until created, and when the pattern did not compile
};

}  // namespace DeziDUzadu
