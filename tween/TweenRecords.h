// The running tweens of one manager, packed for the pass that steps them all once per frame, in
// start order. Records live in blocks, each a structure of arrays, so that the pass reads only
// what it needs, in streams: the time still to run, the length, the two ends and the clock for the
// arithmetic; the setter for the write; the handle that names the cycle when it ends. The tween
// itself lies apart, read at the start and the end of a cycle only if someone else holds it.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "platform/core/Routine.h"
#include "tween/Tween.h"

namespace DeziDUzadu {

class TweenRecords {
 public:
  enum class Clock : std::uint8_t { Scaled, Unscaled };

  // What keeps a record out of the pass's ordinary step; a record without any of these steps
  // from its packed fields and writes nothing but its value.
  enum State : std::uint8_t {
    kThroughTween = 1,  // another kind than float, or a clock of its own: steps through the tween itself
    kWritesBack = 2,    // someone else holds the tween and may read its running state
    kFresh = 4,         // not yet looked at by a pass
    kEnded = 8,         // completed, failed or stopped: dropped by the next compaction
    kOwnCurve = 16,     // a caller's own easing function, called one record at a time
    kQuiet = 32,        // held by the manager alone, with no callback and no repeat: it ends unseen
  };

  // What only a record's first look, its end and the unusual steps read.
  struct Cold {
    std::shared_ptr<Tween> tween;
    EasingFunction ease;
    std::uint32_t id;
    std::uint8_t type;  // the tween's TweenType when it started
  };

  static constexpr std::size_t kBlock = 256;
  // What the pass reads of every record comes first, in one stretch that it fetches a block ahead.
  struct Block {
    float rest[kBlock];
    float length[kBlock];
    float from[kBlock];
    float to[kBlock];
    Clock clock[kBlock];
    std::uint8_t state[kBlock];
    std::function<void(float)> setValue[kBlock];  // the tween's float setter, copied; empty otherwise
    // The same curve over many values; empty for a caller's own function. Read record by record
    // only in a block of mixed curves: most blocks have one, easeAll[0].
    EasingBatch easeAll[kBlock];
    engine::RoutineHandle cycle[kBlock];  // the handle of the record's cycle, read when it ends
    bool oneCurve = true;  // every record of the block has the same easeAll (false may be stale)
    Cold* cold = nullptr;  // kBlock of them, apart: the pass reads them rarely
  };
  // The stretch from `rest` to the end of `setValue`.
  static constexpr std::size_t kPassBytes =
      kBlock * (4 * sizeof(float) + sizeof(Clock) + sizeof(std::uint8_t) + sizeof(std::function<void(float)>));

  static constexpr std::uint32_t kNone = ~0u;

  std::size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  // Records never move in memory while they are added to: a setter that starts a tween keeps
  // running on its own record.
  Block& block(std::size_t i) { return *blocks_[i / kBlock]; }
  // The block after the one of record i, if there is one.
  const Block* nextBlock(std::size_t i) const {
    const std::size_t next = i / kBlock + 1;
    return next < blocks_.size() ? blocks_[next].get() : nullptr;
  }
  static std::size_t slot(std::size_t i) { return i % kBlock; }
  std::uint8_t& state(std::size_t i) { return block(i).state[slot(i)]; }
  Cold& cold(std::size_t i) { return block(i).cold[slot(i)]; }
  // The position of the record with this id, or kNone once it has been dropped.
  std::uint32_t positionOf(std::uint32_t id) const { return id < positions_.size() ? positions_[id] : kNone; }

  // Appends the record of one cycle of `tween`; the id is free again once the record is dropped.
  std::size_t add(const std::shared_ptr<Tween>& tween);
  engine::RoutineHandle& cycle(std::size_t i) { return block(i).cycle[slot(i)]; }
  // Marks record i ended; the next compaction drops it.
  void end(std::size_t i) {
    std::uint8_t& st = state(i);
    ended_ += !(st & kEnded);
    st |= kEnded;
  }
  // Marks records first .. first+count-1, all in one block and none ended before, ended.
  void endAll(std::size_t first, std::size_t count) {
    std::uint8_t* st = block(first).state + slot(first);
    for (std::size_t s = 0; s < count; ++s) st[s] |= kEnded;
    ended_ += count;
  }
  // Forgets record `i` (its cycle has ended), freeing its id; it stays in place, empty, until the
  // next compaction. Its tween and setter are let go of later, by `release`.
  void drop(std::size_t i);
  // Lets go of up to `count` tweens and setters of dropped records. Destroying a tween is the
  // dearest part of its end, so a frame in which many end hands them on to later starts and passes.
  void release(std::size_t count);
  // Drops every ended record, keeping the others in order. Returns how many of the first `mark`
  // records are left. When every record has ended, as when a crowd of tweens ends together, the
  // records are set aside whole, for `release`, rather than one by one.
  std::size_t dropEnded(std::size_t mark = 0);
  // Drops every record and lets go of everything at once.
  void clear();

 private:
  struct Released {
    Released(std::shared_ptr<Tween>&& t, std::function<void(float)>&& f)
        : tween(std::move(t)), setValue(std::move(f)) {}
    std::shared_ptr<Tween> tween;
    std::function<void(float)> setValue;
  };
  // The records of a compaction that found every record ended, let go of from the back.
  struct Retired {
    std::vector<std::unique_ptr<Block>> blocks;
    std::size_t size = 0;  // the records still to let go of
  };
  // The cold parts of this many blocks are made at once, away from the blocks, so that the blocks
  // lie together in memory and a pass over many reads it in order.
  static constexpr std::size_t kColdChunk = 16;

  std::uint32_t takeId();
  // Moves record `from` down to `to` (to < from), keeping its id's position right.
  void move(std::size_t from, std::size_t to);
  // Keeps the block's oneCurve right after record i's curve was written.
  void noteCurve(std::size_t i);
  // Sets every record aside at once; all have ended and no earlier set waits to be let go of.
  void retireAll();
  std::unique_ptr<Block> makeBlock();

  std::vector<std::unique_ptr<Block>> blocks_;
  std::vector<std::unique_ptr<Cold[]>> coldChunks_;
  std::size_t coldUsed_ = 0;  // of the last chunk, in blocks
  std::vector<std::unique_ptr<Block>> spareBlocks_;  // emptied, to be used again
  std::size_t size_ = 0;
  std::size_t ended_ = 0;  // of the first size_ records
  std::vector<std::uint32_t> positions_;
  std::vector<std::uint32_t> freeIds_;
  std::vector<Released> released_;
  Retired retired_;
};

}  // namespace DeziDUzadu
