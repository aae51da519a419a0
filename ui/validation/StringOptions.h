// A string chosen from named options, or typed in when OwnChoiceAllowed. Scene files set any of
// its fields: {"choice": "^[0-9]+$"}.
#pragma once

#include <string>
#include <vector>

#include "platform/scene/Describe.h"

namespace DeziDUzadu {

class StringOptions {
 public:
  static void describe(engine::scene::StructBuilder<StringOptions>& t);
  StringOptions() = default;
  // The choice starts as the first value, if there is one.
  StringOptions(std::vector<std::string> optionnames, std::vector<std::string> options, bool OwnChoiceAllowed);

  operator std::string() const { return choice; }

  std::vector<std::string> optionnames;
  std::vector<std::string> options;  // parallel to optionnames
  std::string choice;
  bool OwnChoiceAllowed = true;
};

}  // namespace DeziDUzadu
