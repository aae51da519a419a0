// The window system's clipboard, for an engine's text controls while a window is open.
#pragma once

#include "platform/ui/Clipboard.h"

namespace engine {

class WindowClipboard : public ui::Clipboard {
 public:
  explicit WindowClipboard(Engine& engine) : engine_(engine) { ui::setClipboard(engine, this); }
  ~WindowClipboard() override { ui::setClipboard(engine_, nullptr); }
  WindowClipboard(const WindowClipboard&) = delete;
  WindowClipboard& operator=(const WindowClipboard&) = delete;

  std::string text() override;
  void setText(const std::string& text) override;

 private:
  Engine& engine_;
};

}  // namespace engine
