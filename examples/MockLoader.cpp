/*
 * Plays the steps on a timer: onStart shows the first, a repeating scheduler task calls nextStep
 * for the others, and the last of them schedules the menu scene. Both nextStep and onStart draw
 * through showStep, which expects an index below steps.size().
 */
#include "examples/MockLoader.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/scene/Registry.h"
#include "ui/foundation/Scheduler.h"

namespace DeziDUzadu {

namespace {
constexpr float kFillSeconds = 0.3f;
constexpr float kPauseBeforeMenu = 0.5f;
constexpr const char* kMenuScene = "MainMenue";
}  // namespace

void MockLoader::describe(engine::scene::TypeBuilder<MockLoader>& t) {
  t.field("loadingImage", &MockLoader::loadingImage);
  t.field("loadingText", &MockLoader::loadingText);
  t.field("steps", &MockLoader::steps);
  t.field("interval", &MockLoader::interval);
}

void MockLoader::onStart() {
  if (steps.empty()) {
    engine::log("MockLoader on '" + object().name() + "': no loading steps, so nothing loads");
    return;
  }
  // The first step shows at once, so the task repeats one time fewer than there are steps. Four
  // steps 2 seconds apart begin at 0, 2, 4 and 6 s, and the menu opens at 6.5 s.
  showStep(0);
  // The scheduler may outlive this loader within the scene.
  Scheduler::createTask(
      [self = engine::Ref<MockLoader>(this)] {
        if (self) self->nextStep();
      },
      interval, static_cast<int>(steps.size()) - 1);
}

void MockLoader::nextStep() {
  showStep(static_cast<std::size_t>(counter));
  ++counter;
  // This task captures nothing, so it does not depend on the loader still being there.
  if (counter >= static_cast<std::int32_t>(steps.size()))
    Scheduler::createTask([] { engine::Engine::current().scenes().loadScene(kMenuScene); }, kPauseBeforeMenu, 1);
}

// The bar stands at the share of the steps begun so far.
void MockLoader::showStep(std::size_t index) {
  if (loadingText) loadingText->setText(steps[index].loadMessage);
  // The index counts from 0, hence the + 1: the first of four steps fills to 0.25, the last to 1.
  if (loadingImage)
    loadingImage->animateFill(static_cast<float>(index + 1) / static_cast<float>(steps.size()), kFillSeconds);
}

}  // namespace DeziDUzadu
