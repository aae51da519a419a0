// The system clipboard as the text controls see it. The app layer installs the window's; until
// then (and headless) an in-memory clipboard serves.
#pragma once

#include <string>

namespace engine::ui {

class Clipboard {
 public:
  virtual ~Clipboard() = default;
  virtual std::string text() = 0;
  virtual void setText(const std::string& text) = 0;
};

// Installs the clipboard (not owned); nullptr brings back the in-memory one.
void setClipboard(Clipboard* clipboard);
Clipboard& clipboard();

}  // namespace engine::ui
