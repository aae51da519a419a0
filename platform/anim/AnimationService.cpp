#include "platform/anim/AnimationService.h"

#include <vector>

#include "platform/anim/Animator.h"
#include "platform/core/Engine.h"

namespace engine {
namespace {

// Runs the animators of the engine's scene; in the engine's context, so installed once.
struct AnimationPhase {
  explicit AnimationPhase(Engine& engine) {
    // Animators update from a copy of the live list: behaviours may switch animators on and off.
    engine.addPhaseHandler(FramePhase::Animation, [&engine, playing = std::vector<Animator*>()]() mutable {
      Engine::Iterating guard(engine);
      const auto& live = Animator::liveAnimators(engine.scene());
      playing.assign(live.begin(), live.end());
      for (Animator* animator : playing)
        if (animator->isActiveAndEnabled())
          animator->update(animator->unscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime());
    });
  }
};

}  // namespace

void installAnimation(Engine& engine) { engine.context<AnimationPhase>(); }

}  // namespace engine
