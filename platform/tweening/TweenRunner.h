// The running tweens of the general tweening library, advanced once per frame on game time in
// the animation phase. Tweens are kept in the order they were started, so that when several
// write one property in a frame the last one started wins. Steady frames do not allocate.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/tweening/TweenHandle.h"

namespace engine {

class Engine;
class SceneObject;

class TweenRunner {
 public:
  enum class Property { Scale, LocalPosition, Value };

  struct Tween {
    Property property = Property::Value;
    Ref<Object> target;      // the tween ends quietly once it is destroyed
    Ref<SceneObject> owner;  // the object that cancel(object) finds it by
    Vec3 from, to;           // Value tweens use x
    float duration = 0;
    std::function<void(float)> setValue;  // Value tweens
    Ease ease = Ease::OutQuad;
    bool snap = false;
    std::function<void()> onComplete;
    float elapsed = 0;
    bool ended = false;
    std::uint64_t id = 0;
  };

  // The runner of the latest installTweening, or nullptr.
  static TweenRunner* current();

  TweenHandle start(Tween tween);
  // The running tween of `id`, or nullptr.
  Tween* find(std::uint64_t id);
  void cancel(std::uint64_t id);
  void cancelAll(const SceneObject& owner);
  // Tweens started while this runs (from completion callbacks) make their first step next time.
  void advance(float deltaTime);
  std::size_t runningCount() const;

 private:
  void write(Tween& tween, float progress);

  std::vector<Tween> tweens_;  // ascending ids
  std::uint64_t nextId_ = 1;
};

// Makes the tween runner for `engine` (replacing an earlier one) and advances it every frame.
TweenRunner& installTweening(Engine& engine);

}  // namespace engine
