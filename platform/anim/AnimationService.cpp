#include "platform/anim/AnimationService.h"

#include <vector>

#include "platform/anim/Animator.h"
#include "platform/core/Engine.h"

namespace engine {
namespace {
int& installation() {
  static int latest = 0;
  return latest;
}
}  // namespace

void installAnimation(Engine& engine) {
  int mine = ++installation();
  // Animators update from a copy of the live list: behaviours may switch animators on and off.
  engine.addPhaseHandler(FramePhase::Animation, [mine, playing = std::vector<Animator*>()]() mutable {
    if (mine != installation()) return;
    playing.assign(Animator::liveAnimators().begin(), Animator::liveAnimators().end());
    for (Animator* animator : playing)
      if (animator->isActiveAndEnabled())
        animator->update(animator->unscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime());
  });
}

}  // namespace engine
