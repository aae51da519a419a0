// The running tweens of the general tweening library, one runner per engine (in its context),
// advanced once per frame on game time in the animation phase. Tweens are kept in the order they were started, so that when several
// write one property in a frame the last one started wins. Steady frames do not allocate, nor do
// starts once the runner has held as many tweens (and completions) before.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/tweening/TweenColumns.h"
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
  std::size_t runningCount() const { return live_; }

 private:
  // Tweens are stepped a batch at a time: first the arithmetic of the whole batch, in loops over
  // its columns that the compiler vectorises, then its writes one by one in start order.
  static constexpr std::size_t kBatch = 512;
  struct Batch {
    std::size_t first = 0, count = 0;  // the positions in running_
    float value[kBatch];                // of Value tweens, not yet snapped
    bool done[kBatch];
  };
  struct Located {
    TweenColumns* tweens = nullptr;
    std::size_t i = 0;
  };

  // The running tween of `id`, or none.
  Located locate(std::uint64_t id);
  void stepBatch(std::size_t first, std::size_t count, float deltaTime);
  // The numbers of the batch, worked out in runs of tweens on one curve.
  void workOutBatch(float deltaTime);
  // Writes the batch's values in start order, given whether a tween's target lives.
  template <class TargetAlive>
  void writeBatch(TargetAlive targetAlive);
  // Works out anew the numbers of a batch's tween, after its curve has changed.
  void recompute(std::size_t k);
  // Everything but a plain write of a running Value tween: ended ones, dead targets, placements,
  // snapping and completion.
  void stepUnusual(std::size_t i, std::size_t k);
  // The eased progress of running_'s tween i, as this frame's step has left it.
  float easedProgress(std::size_t i) const;
  void writePlacement(std::size_t i, bool done);
  // Ends running_'s tween i after its last write, with its callback (unless the write cancelled it).
  void complete(std::size_t i);
  // Ends a tween without its callback; its record goes at the next sweep.
  void end(TweenColumns& tweens, std::size_t i);
  // Takes the completion of a tween that has one (kCallsBack) out of the pool.
  std::function<void()> takeCallback(TweenColumns& tweens, std::size_t i);
  // Takes in the tweens started during the pass and, once a quarter of the records have ended,
  // drops those, keeping start order: a tween that ends costs no move of all the others.
  void settle();

  // The tweens in start order: the stepped ones, then those started during the pass, kept apart
  // so that the stepped ones stay where they are while setters and callbacks run.
  TweenColumns running_, started_;
  Batch batch_;
  // The completions, few beside the tweens, in a pool of their own with a list of free entries.
  std::vector<std::function<void()>> callbacks_;
  std::vector<std::uint32_t> freeCallbacks_;
  bool advancing_ = false;
  std::size_t live_ = 0;
  std::uint64_t nextId_ = 1;
  std::uint32_t engine_;  // the serial that its handles carry
};

// The tween runner of `engine`, made on first use.
TweenRunner& installTweening(Engine& engine);

}  // namespace engine
