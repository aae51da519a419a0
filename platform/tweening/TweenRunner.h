// The running tweens of the general tweening library, advanced once per frame on game time in
// the animation phase. Tweens are kept in the order they were started, so that when several
// write one property in a frame the last one started wins. What a frame reads of a tween sits in
// one packed record of 64 bytes, stepped in one pass; what it writes, the time run, sits in an
// array of its own, so the records are only read; the rest waits apart until the tween ends.
// Steady frames do not allocate, nor do starts once the runner has held as many tweens before.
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

  // The runner of the latest installTweening, or nullptr.
  static TweenRunner* current();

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
  std::size_t runningCount() const { return live_; }

 private:
  // What every frame reads of a tween.
  struct Step {
    std::function<void(float)> setValue;
    std::uint32_t targetSlot = 0, targetGeneration = 0;  // the target's entry in the object table
    float duration = 0;
    float from = 0, to = 0;  // Value tweens
    Ease ease = Ease::OutQuad;
    Property property = Property::Value;
    bool snap = false;
    bool ended = false;
  };
  // What only a start, a placement write, an end or a handle reads.
  struct Detail {
    std::uint64_t id = 0;
    Ref<Object> target;
    Ref<SceneObject> owner;
    Vec3 from, to;  // Scale and LocalPosition tweens
    std::function<void()> onComplete;
  };
  // The tweens in start order: the stepped ones, then those started during the pass.
  struct Records {
    std::vector<Step> steps;
    std::vector<float> elapsed;   // seconds each has run
    std::vector<Detail> details;  // ascending ids
    void push(Step step, Detail detail);
    // Position of the tween of `id`, or -1.
    std::ptrdiff_t find(std::uint64_t id) const;
  };

  struct Located {
    Step* step = nullptr;
    Detail* detail = nullptr;
  };
  // The records of the running tween of `id`, or none.
  Located locate(std::uint64_t id);
  // Ends a tween without its callback; its record goes at the next sweep.
  void end(Step& step, Detail& detail);
  void writePlacement(const Step& step, const Detail& detail, float progress, bool done);
  // Takes in the tweens started during the pass and, once a quarter of the records have ended,
  // drops those, keeping start order: a tween that ends costs no move of all the others.
  void settle();

  Records running_, started_;
  bool advancing_ = false;
  std::size_t live_ = 0;
  std::uint64_t nextId_ = 1;
};

// Makes the tween runner for `engine` (replacing an earlier one) and advances it every frame.
TweenRunner& installTweening(Engine& engine);

}  // namespace engine
