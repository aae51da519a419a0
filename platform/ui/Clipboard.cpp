// The installed clipboard, or the in-memory one.
#include "platform/ui/Clipboard.h"

#include "platform/ui/MemoryClipboard.h"

namespace engine::ui {
namespace {
Clipboard*& installed() {
  static Clipboard* clipboard = nullptr;
  return clipboard;
}
}  // namespace

void setClipboard(Clipboard* clipboard) { installed() = clipboard; }

Clipboard& clipboard() {
  static MemoryClipboard inMemory;
  return installed() ? *installed() : inMemory;
}

}  // namespace engine::ui
