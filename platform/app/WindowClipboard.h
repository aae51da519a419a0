// The window system's clipboard, for the text controls while a window is open.
#pragma once

#include "platform/ui/Clipboard.h"

namespace engine {

class WindowClipboard : public ui::Clipboard {
 public:
  WindowClipboard() { ui::setClipboard(this); }
  ~WindowClipboard() override { ui::setClipboard(nullptr); }
  WindowClipboard(const WindowClipboard&) = delete;
  WindowClipboard& operator=(const WindowClipboard&) = delete;

  std::string text() override;
  void setText(const std::string& text) override;
};

}  // namespace engine
