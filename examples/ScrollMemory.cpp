/*
 * Carries a scroll position from one scene to the next in a map held by the engine's context. The
 * second update restores the entry under the key, and disabling writes the current position back.
 */
#include "examples/ScrollMemory.h"

#include <unordered_map>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/scene/Registry.h"

namespace DeziDUzadu {
namespace {
struct RememberedScrolls {
  std::unordered_map<std::string, engine::Vec2> positions;
};
}  // namespace

void ScrollMemory::describe(engine::scene::TypeBuilder<ScrollMemory>& t) { t.field("key", &ScrollMemory::key); }

void ScrollMemory::onStart() {
  scroll.reset(getComponent<engine::ui::ScrollRect>());
  if (!scroll) engine::log("ScrollMemory on '" + object().name() + "': no ScrollRect on its object to remember");
}

void ScrollMemory::onUpdate() {
  // Counts 2, 1, 0: the first update returns, the second restores, later ones stop at zero.
  if (framesUntilRestore == 0 || --framesUntilRestore > 0) return;
  const auto& remembered = engine().context<RememberedScrolls>().positions;
  const auto found = remembered.find(key);
  if (scroll && found != remembered.end()) scroll->setNormalizedPosition(found->second);
}

void ScrollMemory::onDisable() {
  // Before the restore, saving would overwrite the remembered position with the opening one.
  if (scroll && framesUntilRestore == 0)
    engine().context<RememberedScrolls>().positions[key] = scroll->normalizedPosition();
}

}  // namespace DeziDUzadu
