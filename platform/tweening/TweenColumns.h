// The tweens of a tween runner in start order, a column per field: a frame's arithmetic reads only
// the columns it needs, over many tweens in one loop, and the setters, called one by one, lie
// apart, as does what only starts, ends and handles read. Columns keep their capacity, so that
// starts allocate nothing once as many tweens have been held before.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <tuple>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/tweening/Ease.h"

namespace engine {

class SceneObject;

struct TweenColumns {
  // What a tween is and whether it has ended, in one byte a frame reads anyway.
  enum Flag : std::uint8_t { kEnded = 1, kSnaps = 2, kScales = 4, kMoves = 8, kCallsBack = 16 };
  static constexpr std::uint8_t kPlaces = kScales | kMoves;

  // What only starts, placements, ends and handles read.
  struct Detail {
    Ref<Object> target;
    Ref<SceneObject> owner;  // the object that cancel(object) finds the tween by
    Vec3 from, to;           // Scale and LocalPosition tweens
    std::uint32_t callback = 0;  // with kCallsBack, the completion's entry in the runner's pool
  };
  struct Start {
    std::uint64_t id = 0;
    float duration = 0, from = 0, to = 0;
    std::uint8_t flags = 0;
    std::uint32_t targetSlot = 0, targetGeneration = 0;
    std::function<void(float)> setValue;
    Detail detail;
  };

  std::vector<std::uint64_t> ids;  // ascending
  std::vector<float> elapsed;      // seconds run
  std::vector<float> duration;
  std::vector<float> from, to;     // of Value tweens; the x of placements
  std::vector<Ease> ease;
  std::vector<std::uint8_t> flags;
  // The target's entry in the object table, tested for liveness before every write.
  std::vector<std::uint32_t> targetSlot, targetGeneration;
  std::vector<std::function<void(float)>> setValue;  // Value tweens
  std::vector<Detail> detail;

  std::size_t size() const { return ids.size(); }
  bool targetAlive(std::size_t i) const { return ObjectTable::generation(targetSlot[i]) == targetGeneration[i]; }
  void push(Start start);
  // Position of the tween of `id`, or -1. The latest start is found first: a start is most often
  // followed by its settings.
  std::ptrdiff_t find(std::uint64_t id) const;
  // Drops the ended tweens, keeping start order.
  void dropEnded();
  void clear();
  // Moves every tween of `other` after these; `other` is left empty.
  void takeAll(TweenColumns& other);

 private:
  // Calls `visit` with each column's member pointer, the flags last (compaction reads them).
  template <class Visit>
  void forEachColumn(Visit visit) {
    std::apply([&](auto... column) { (visit(column), ...); },
               std::make_tuple(&TweenColumns::ids, &TweenColumns::elapsed, &TweenColumns::duration,
                               &TweenColumns::from, &TweenColumns::to, &TweenColumns::ease,
                               &TweenColumns::targetSlot, &TweenColumns::targetGeneration,
                               &TweenColumns::setValue, &TweenColumns::detail, &TweenColumns::flags));
  }
};

}  // namespace engine
