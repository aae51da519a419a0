// The running tweens of one manager, packed for the pass that steps them all once per frame, in
// start order: the time still to run, the one field that every step writes, in an array of its
// own; what the step only reads in one cache line per tween; what only the start and the end of a
// cycle need (the tween itself, the handle that names the cycle) in a third array.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/Routine.h"
#include "tween/Tween.h"

namespace DeziDUzadu {

class TweenRecords {
 public:
  enum class Clock : std::uint8_t { Scaled, Unscaled };

  struct alignas(64) Hot {
    float originaltime;
    float from, to;
    EasingFunction ease;
    // Float tweens on an engine clock step from this copy of the tween's setter; every other kind
    // (and a tween with a clock of its own) steps through the tween itself.
    std::function<void(float)> setValue;
    Clock clock;
    std::uint8_t type;  // the tween's TweenType when it started
    bool writesBack;  // someone else holds the tween and may read its running state
    bool fresh;       // not yet looked at by a pass
    bool ended;       // completed, failed or stopped: dropped by the next compaction
  };
  struct Cold {
    std::shared_ptr<Tween> tween;
    engine::RoutineHandle cycle;
    std::uint32_t id;
  };
  static_assert(sizeof(Hot) == 64);

  static constexpr std::uint32_t kNone = ~0u;

  std::size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  // Records never move in memory while they are added to: a setter that starts a tween keeps
  // running on its own record.
  Hot& hot(std::size_t i) { return chunks_[i / kChunk][i % kChunk]; }
  float& rest(std::size_t i) { return rest_[i]; }
  Cold& cold(std::size_t i) { return cold_[i]; }
  // The position of the record with this id, or kNone once it has been dropped.
  std::uint32_t positionOf(std::uint32_t id) const { return positions_[id]; }

  // Appends the record of one cycle of `tween`; the id is free again once the record is dropped.
  std::size_t add(const std::shared_ptr<Tween>& tween);
  void setCycle(std::size_t i, engine::RoutineHandle cycle) { cold_[i].cycle = cycle; }
  // Moves record `from` down to `to` (to < from), keeping its id's position right.
  void move(std::size_t from, std::size_t to);
  // Forgets record `i` (its cycle has ended), freeing its id; it stays in place, empty, until the
  // next compaction.
  void drop(std::size_t i);
  // The records from `first` on that have not ended become the records from `to` on.
  void closeGap(std::size_t to, std::size_t first);
  // Drops every ended record, keeping the others in order.
  void dropEnded();
  void clear();

 private:
  static constexpr std::size_t kChunk = 4096;

  std::uint32_t takeId();
  void truncate(std::size_t size);

  std::vector<std::unique_ptr<Hot[]>> chunks_;
  std::size_t size_ = 0;
  std::vector<float> rest_;
  std::vector<Cold> cold_;
  std::vector<std::uint32_t> positions_;
  std::vector<std::uint32_t> freeIds_;
};

}  // namespace DeziDUzadu
