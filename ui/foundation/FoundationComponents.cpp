/*
 * Makes the types of the UI foundation known by name to the scene loader in a single call. It
 * first registers the tween components and then adds its own types to the same registry.
 */
#include "ui/foundation/FoundationComponents.h"

#include "platform/anim/StateMachineBehaviour.h"
#include "platform/scene/Registry.h"
#include "tween/TweenComponents.h"
#include "ui/foundation/AnimatorTransition.h"
#include "ui/foundation/CanvasGroupTransition.h"
#include "ui/foundation/FadingLevelChanger.h"
#include "ui/foundation/KeyCodeEvent.h"
#include "ui/foundation/ReturnController.h"
#include "ui/foundation/Scheduler.h"
#include "ui/foundation/SetAnimatorBool.h"
#include "ui/foundation/SimpleFader.h"
#include "ui/foundation/StateObjectDeactivator.h"
#include "ui/foundation/TransformTransition.h"
#include "ui/foundation/UIMenu.h"

namespace DeziDUzadu {

void registerUiFoundationComponents(engine::scene::ComponentRegistry& registry) {
  // Included here so that a caller need not register the tween components separately.
  registerTweenComponents(registry);
  registry.add<AnimatorTransition>();
  registry.add<CanvasGroupTransition>();
  registry.add<FadingLevelChanger>();
  registry.add<KeyCodeEvent>();
  registry.add<ReturnController>();
  registry.add<Scheduler>();
  registry.add<SetAnimatorBool>();
  registry.add<SimpleFader>();
  // A state machine behaviour rather than a component, so it goes through the animation library's
  // own registration function and not through `registry`.
  engine::registerStateBehaviour<StateObjectDeactivator>();
  registry.add<TransformTransition>();
  registry.add<UIMenu>();
}

}  // namespace DeziDUzadu
