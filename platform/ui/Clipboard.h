// The system clipboard as an engine's text controls see it. The app layer installs the window's;
// until then (and headless) an in-memory clipboard of the engine's own serves.
#pragma once

#include <string>

#include "platform/core/Engine.h"

namespace engine::ui {

class Clipboard {
 public:
  virtual ~Clipboard() = default;
  virtual std::string text() = 0;
  virtual void setText(const std::string& text) = 0;
};

// Installs the engine's clipboard (not owned); nullptr brings back the in-memory one.
void setClipboard(Engine& engine, Clipboard* clipboard);
Clipboard& clipboard(Engine& engine = Engine::current());

}  // namespace engine::ui
