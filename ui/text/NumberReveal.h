// A reveal whose hidden part flickers with random numbers: every hidden character but a space
// becomes a number from minNumber (included) to maxNumber (excluded), so with the defaults one digit.
#pragma once

#include "platform/scene/Describe.h"
#include "ui/text/TextReveal.h"

namespace DeziDUzadu {

class NumberReveal : public TextReveal {
 public:
  static void describe(engine::scene::TypeBuilder<NumberReveal>& t);
 protected:
  int minNumber = 0;
  int maxNumber = 10;

  std::string stringReplacer(std::string_view toReplace) override;
};

}  // namespace DeziDUzadu
