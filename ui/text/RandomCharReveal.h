// A reveal whose hidden part flickers with characters drawn from replacementChars: every hidden
// character but a space becomes one of its entries, each entry equally likely. Without entries the
// hidden part shows nothing, as in the plain reveal.
//
//   {"type": "RandomCharReveal", "textComponent": "/Canvas/Code:Text", "replacementChars": ["#", "%", "€"]}
#pragma once

#include <vector>

#include "platform/scene/Describe.h"
#include "ui/text/TextReveal.h"

namespace DeziDUzadu {

class RandomCharReveal : public TextReveal {
 public:
  static void describe(engine::scene::TypeBuilder<RandomCharReveal>& t);
 protected:
  // One character each (UTF-8), as scene files write them.
  std::vector<std::string> replacementChars;

  std::string stringReplacer(std::string_view toReplace) override;
};

}  // namespace DeziDUzadu
