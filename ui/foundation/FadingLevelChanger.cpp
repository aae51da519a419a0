/*
 * Delays a level load until a screen fade has finished. Both overloads wrap their load in a
 * closure and pass it to fadeOutThen, which runs it from the fader's completion callback. Nothing
 * is loaded if that callback does not come.
 */
#include "ui/foundation/FadingLevelChanger.h"

#include <utility>

#include "platform/core/Engine.h"
#include "platform/scene/Registry.h"
#include "tween/TweenManager.h"
#include "ui/foundation/SimpleFader.h"

namespace DeziDUzadu {

using IndexRequest = void (FadingLevelChanger::*)(int);
using NameRequest = void (FadingLevelChanger::*)(std::string);

// Scene methods are found by name alone, so the two requests go by two names.
void FadingLevelChanger::describe(engine::scene::TypeBuilder<FadingLevelChanger>& t) {
  t.field("easing", &FadingLevelChanger::easing);
  t.field("animationLength", &FadingLevelChanger::animationLength);
  // The cast picks one overload, since the bare name would be ambiguous.
  t.method("changeLevelTo", static_cast<IndexRequest>(&FadingLevelChanger::changeLevelTo));
  t.method("changeLevelToName", static_cast<NameRequest>(&FadingLevelChanger::changeLevelTo));
}

void FadingLevelChanger::changeLevelTo(int levelID) {
  fadeOutThen([levelID] { engine::Engine::current().scenes().loadScene(levelID); });
}

void FadingLevelChanger::changeLevelTo(std::string levelName) {
  // The name is moved into the closure because the load happens after this call has returned.
  fadeOutThen([levelName = std::move(levelName)] { engine::Engine::current().scenes().loadScene(levelName); });
}

void FadingLevelChanger::fadeOutThen(std::function<void()> loadLevel) {
  SimpleFader::instance().fade(1, animationLength, easing, [loadLevel = std::move(loadLevel)] {
    // Runs once the fade is over, since the fade itself is in progress until then; the load
    // follows as the last step.
    TweenManager::Dispose();
    loadLevel();
  });
}

}  // namespace DeziDUzadu
