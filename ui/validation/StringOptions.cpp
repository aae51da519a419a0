/*
 * Copies the first option into choice, so that later changes to options leave the chosen string as
 * it is.
 */
#include "ui/validation/StringOptions.h"

#include <utility>

#include "platform/scene/ValueCodec.h"

namespace DeziDUzadu {

StringOptions::StringOptions(std::vector<std::string> optionnames, std::vector<std::string> options,
                             bool OwnChoiceAllowed)
    : optionnames(std::move(optionnames)), options(std::move(options)), OwnChoiceAllowed(OwnChoiceAllowed) {
  // Needs this->, because the bare name is the constructor's parameter, whose contents have
  // already been moved into the member.
  if (!this->options.empty()) choice = this->options.front();
}

void StringOptions::describe(engine::scene::StructBuilder<StringOptions>& t) {
  t.field("optionnames", &StringOptions::optionnames);
  t.field("options", &StringOptions::options);
  t.field("choice", &StringOptions::choice);
  t.field("OwnChoiceAllowed", &StringOptions::OwnChoiceAllowed);
}

}  // namespace DeziDUzadu
