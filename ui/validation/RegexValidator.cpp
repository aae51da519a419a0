#include "ui/validation/RegexValidator.h"

#include <re2/re2.h>

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/scene/Registry.h"
#include "platform/core/Utf8.h"

namespace DeziDUzadu {
namespace {

// RE2 reads every preset as written: its escapes of punctuation (\: and \/) are the literal
// characters, \d and \D are the ASCII digit classes, and $ ends the text.
StringOptions presets() {
  return StringOptions({"Year between 1900-2099", "Domain", "URL", "Date", "E-Mail"},
                       {R"(^(19|20)\d{2}$)",
                        R"(^([a-z][a-z0-9-]+(\.|-*\.))+[a-z]{2,6}$)",
                        R"(^http\:\/\/[a-zA-Z0-9.-]+\.[a-zA-Z]{2,3}$)",
                        R"(^([1-9]|0[1-9]|[12][0-9]|3[01])\D([1-9]|0[1-9]|1[012])\D(19[0-9][0-9]|20[0-9][0-9])$)",
                        R"(^[_]*([a-z0-9]+(\.|_*)?)+@([a-z][a-z0-9-]+(\.|-*\.))+[a-z]{2,6}$)"},
                       true);
}

}  // namespace

RegexValidator::RegexValidator() : regexToMatch(presets()) {}
RegexValidator::~RegexValidator() = default;

void RegexValidator::onCreate() {
  RE2::Options options;
  options.set_log_errors(false);  // the one line below says it instead
  auto compiled = std::make_unique<RE2>(regexToMatch.choice, options);
  if (compiled->ok()) {
    regex = std::move(compiled);
    return;
  }
  regex.reset();
  engine::log("RegexValidator on '" + object().name() + "': the pattern '" + regexToMatch.choice +
              "' does not compile (" + compiled->error() + "); every input fails");
}

bool RegexValidator::validateInput(const std::string& input) {
  return regex && engine::utf8::utf16Length(input).has_value() && RE2::PartialMatch(input, *regex);
}

void RegexValidator::describe(engine::scene::TypeBuilder<RegexValidator>& t) {
  t.base<AbstractInputValidator>();
  t.field("regexToMatch", &RegexValidator::regexToMatch);
}

}  // namespace DeziDUzadu
