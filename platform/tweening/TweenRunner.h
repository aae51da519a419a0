// The running tweens of the general tweening library: one runner per engine (in its context), over
// the tween kernel, advanced once per frame on game time in the animation phase. Tweens are stepped
// in the order they were started, so that when several write one property in a frame the last one
// started wins; a tween takes its first step in the pass after its start and completes in the step
// that writes its target. Steady frames do not allocate, nor do starts once the runner has held as
// many tweens (and completions) before.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/tweening/TweenHandle.h"
#include "platform/tweening/TweenKernel.h"

namespace engine {

class Engine;
class SceneObject;

class TweenRunner final : private TweenKernel::Owner {
 public:
  enum class Property : std::uint8_t { Scale, LocalPosition, Value };

  // What a start asks for.
  struct Tween {
    Property property = Property::Value;
    Ref<Object> target;      // the tween ends quietly once it is destroyed
    Ref<SceneObject> owner;  // the object that cancel(object) finds it by
    Vec3 from, to;           // Value tweens use x
    float duration = 0;
    std::function<void(float)> setValue;  // Value tweens
  };

  explicit TweenRunner(Engine& engine);

  TweenHandle start(Tween tween);
  // These do nothing for an id whose tween has ended.
  bool running(std::uint64_t id) const;
  void setOnComplete(std::uint64_t id, std::function<void()> onComplete);
  void setEase(std::uint64_t id, Ease ease);
  void setSnapping(std::uint64_t id, bool snap);
  void cancel(std::uint64_t id);
  void cancelAll(const SceneObject& owner);
  // Tweens started while this runs (from callbacks) make their first step next time.
  void advance(float deltaTime);
  std::size_t runningCount() const { return kernel_.live(); }

 private:
  // This runner's marks on a record.
  static constexpr std::uint8_t kSnaps = 0x10, kScales = 0x20, kMoves = 0x40;
  // What only placements, completions and cancels read, by record id.
  struct Extra {
    Ref<Object> target;
    Ref<SceneObject> owner;
    Vec3 from, to;  // of placements
    std::function<void()> onComplete;
  };

  std::size_t locate(std::uint64_t id) const;
  void endWithoutCallback(std::size_t i);
  void write(std::size_t i, float value, bool done) override;
  void complete(std::size_t i) override;

  TweenKernel kernel_;
  std::vector<Extra> extras_;
  std::uint32_t engine_;  // the serial that its handles carry
};

// The tween runner of `engine`, made on first use.
TweenRunner& installTweening(Engine& engine);

}  // namespace engine
