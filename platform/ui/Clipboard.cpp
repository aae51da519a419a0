// The installed clipboard, or the in-memory one, of each engine.
#include "platform/ui/Clipboard.h"

#include "platform/ui/detail/MemoryClipboard.h"

namespace engine::ui {
namespace {
struct EngineClipboard {
  Clipboard* installed = nullptr;
  MemoryClipboard inMemory;
};
}  // namespace

void setClipboard(Engine& engine, Clipboard* clipboard) { engine.context<EngineClipboard>().installed = clipboard; }

Clipboard& clipboard(Engine& engine) {
  EngineClipboard& c = engine.context<EngineClipboard>();
  return c.installed ? *c.installed : c.inMemory;
}

}  // namespace engine::ui
