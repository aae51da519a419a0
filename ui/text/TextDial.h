// A dial that also shows its value (not the fill factor) in a text label, with a fixed count of
// decimals and a suffix: 42.500% for 42.5 with the defaults.
//
//   {"type": "TextDial", "image": "/Canvas/Gauge:Image", "text": "/Canvas/Gauge/Label:Text", "maxValue": 100}
#pragma once

#include <string>

#include "platform/scene/Describe.h"
#include "platform/ui/Text.h"
#include "ui/text/Dial.h"
#include "ui/text/MNumberFormat.h"

namespace DeziDUzadu {

class TextDial : public Dial, public MNumberFormat {
 protected:
  engine::Ref<engine::ui::Text> text;
  int numbersBehindComma = 3;  // decimals shown

 private:
  std::string append = "%";
  std::string format;  // made from numbersBehindComma when created

 public:
  static void describe(engine::scene::TypeBuilder<TextDial>& t);
  // A negative numbersBehindComma fails here (std::invalid_argument).
  void onCreate() override;

 protected:
  void displayProgress() override;
};

}  // namespace DeziDUzadu
