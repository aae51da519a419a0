// A clipboard that keeps its text in memory: the default, and the headless backend.
#pragma once

#include "platform/ui/Clipboard.h"

namespace engine::ui {

class MemoryClipboard : public Clipboard {
 public:
  std::string text() override { return text_; }
  void setText(const std::string& text) override { text_ = text; }

 private:
  std::string text_;
};

}  // namespace engine::ui
