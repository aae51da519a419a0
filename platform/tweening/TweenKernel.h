// The one tween kernel under both tween interfaces (the general tweening library's TweenRunner and
// the toolkit's TweenManager): the running tweens of one runner, packed for the pass that steps them
// all once per frame in start order; the pass; and the dropping of ended tweens after it.
//
// Records live in blocks that never move, each a structure of arrays, so that the pass reads only
// what it needs, in streams: the time still to run, the length and the two ends for the arithmetic,
// the state and the curve, the setter for the write. A runner keeps what is its own (placements,
// callbacks, the toolkit's tween objects) apart, by record id, and takes part in the pass through
// its Owner's hooks, which the pass calls only for records that are not plain.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/Object.h"
#include "platform/tweening/Ease.h"

namespace engine {

class Engine;

class TweenKernel {
 public:
  static constexpr std::size_t kBlock = 256;
  static constexpr std::uint32_t kNone = ~0u;

  // When a tween completes, as its interface has it; each also keeps its own clock arithmetic, so
  // that each interface's values are exactly its own.
  enum class Completion : std::uint8_t {
    // In the step that writes its end value, which is `to` exactly. A record's time counts the
    // seconds run, its progress is time / length; every record runs on the game clock.
    WithLastStep,
    // In the next pass, which finds its time used up. A record's time counts the seconds still to
    // run, its progress is 1 - time / length.
    AfterLastStep,
  };

  // A plain record (no bit but kUnscaled and kQuiet) is stepped and written by the pass alone; any
  // other bit sends its write to the owner.
  enum State : std::uint8_t {
    kEnded = 1,     // dropped by the next compaction
    kUnscaled = 2,  // AfterLastStep: on the real clock, else on the game clock
    kQuiet = 4,     // completes without the owner: no callback, nothing to decide
    kOwnStep = 8,   // AfterLastStep: the owner advances its time too (its own clock or kind of value)
    kOwnerMarks = 0xF0,  // four bits for the owner's own use
  };
  static constexpr std::uint8_t kNoCurve = 0xFF;  // the owner eases it (a caller's own curve)

  // A record by the start it was given; an id whose record has been dropped names none.
  struct Id {
    std::uint32_t index = kNone;
    std::uint32_t start = 0;
  };

  struct Start {
    float time = 0, length = 0;  // see Completion
    float from = 0, to = 0;
    std::uint8_t curve = static_cast<std::uint8_t>(Ease::Linear);
    std::uint8_t state = 0;
    // The object whose destruction ends the tween quietly; slot 0 is never destroyed.
    std::uint32_t targetSlot = 0, targetGeneration = 1;
    std::function<void(float)> setValue;
  };

  class Owner {
   public:
    // Record i is not plain: its write (the kernel has stepped it), or with kOwnStep its step and
    // its write. `value` is its eased value, or its progress with kNoCurve; `done`, with
    // WithLastStep, that this step used its time up.
    virtual void write(std::size_t i, float value, bool done) = 0;
    // Record i, not quiet, completes; it is still running, and the owner ends it.
    virtual void complete(std::size_t i) = 0;

   protected:
    ~Owner() = default;
  };

  // How an interface's tweens run.
  struct Rules {
    Completion completion = Completion::WithLastStep;
    // With WithLastStep, a tween this close to its length has reached it (frame times add up in floats).
    float doneWithin = 0;
    // Whether the owner reads endedByPass().
    bool listsEnds = false;
  };

  TweenKernel(Engine& engine, Owner& owner, Rules rules);
  ~TweenKernel();
  TweenKernel(const TweenKernel&) = delete;
  TweenKernel& operator=(const TweenKernel&) = delete;

  // Appends a record; it takes part in passes from the next one on. Allocates nothing once as many
  // records have been held before.
  Id add(Start start);
  std::size_t size() const { return size_; }
  std::size_t live() const { return live_; }
  // The record's position, or kNone when it has been dropped or has ended.
  [[nodiscard]] std::size_t find(Id id) const;
  // The position of the running record of an id index (the toolkit's task cookie), or kNone.
  std::size_t positionOf(std::uint32_t index) const {
    return index < ids_.size() ? find({index, ids_[index].start}) : kNone;
  }
  std::uint32_t indexAt(std::size_t i) const { return block(i).id[slot(i)]; }

  std::uint8_t& state(std::size_t i) { return block(i).state[slot(i)]; }
  float& time(std::size_t i) { return block(i).time[slot(i)]; }
  float length(std::size_t i) const { return block(i).length[slot(i)]; }
  float from(std::size_t i) const { return block(i).from[slot(i)]; }
  float to(std::size_t i) const { return block(i).to[slot(i)]; }
  std::uint8_t curve(std::size_t i) const { return block(i).curve[slot(i)]; }
  std::function<void(float)>& setter(std::size_t i) { return block(i).setValue[slot(i)]; }
  // The fraction of its length that the record has run, as its last step left it (unclamped).
  float progress(std::size_t i) const;
  // Advances an AfterLastStep record by `frameTime` outside a pass (a first step); returns its progress.
  float advance(std::size_t i, float frameTime);
  // A record's curve may change while it runs, even by a setter earlier in the pass.
  void setCurve(std::size_t i, std::uint8_t curve);
  // The value of record i at `progress` along its curve (the progress itself without a curve).
  float valueAt(std::size_t i, float progress) const;

  // Marks record i ended: it writes nothing more and goes at the next compaction.
  void end(std::size_t i);
  // Ends record i at its completion: at once when quiet, else through the owner; not if it has
  // ended already.
  void finish(std::size_t i);

  // Steps records 0 .. count-1 by their clock's frame time; records added meanwhile wait for the
  // next pass. A setter or callback that throws ends its tween with a log line.
  void pass(std::size_t count, float scaled, float unscaled);
  // With listsEnds, the id indexes of the records that the last pass ended without the owner
  // (quietly, or as their target went or their write failed), in start order.
  std::vector<std::uint32_t>& endedByPass() { return endedByPass_; }
  // Drops the ended records, keeping the others in order, once they are a quarter of all; returns
  // how many of the first `mark` are left. While the engine iterates, nothing is dropped: the
  // next compaction outside does it.
  std::size_t compact(std::size_t mark = 0);
  // Drops every record and lets go of everything; while the engine iterates, ends them instead.
  void clear();

 private:
  // A block of records, a column a field; the setters lie apart, fetched a block ahead, as the
  // calls read them where the pass cannot see.
  struct Block {
    float time[kBlock];
    float length[kBlock];
    float from[kBlock];
    float to[kBlock];
    std::uint8_t state[kBlock];
    std::uint8_t curve[kBlock];
    std::unique_ptr<std::function<void(float)>[]> setValue = std::make_unique<std::function<void(float)>[]>(kBlock);
    std::uint32_t targetSlot[kBlock], targetGeneration[kBlock];
    std::uint32_t id[kBlock];
    bool oneTarget = true;  // every record has the target of record 0 (false may be stale)
  };
  struct IdSlot {
    std::uint32_t position = kNone;
    std::uint32_t start = 0;
  };

  [[nodiscard]] static std::size_t slot(std::size_t i) { return i % kBlock; }
  Block& block(std::size_t i) { return *blocks_[i / kBlock]; }
  const Block& block(std::size_t i) const { return *blocks_[i / kBlock]; }
  void stepBlock(std::size_t first, std::size_t count);
  // The numbers of a block's records, worked out for its writes: each record's progress, then its
  // eased value, and what the arithmetic found of it.
  struct Numbers {
    float value[kBlock];
    std::uint8_t found[kBlock];
  };
  void workOut(Block& b, std::size_t count, Numbers& n);
  void writeBlock(Block& b, std::size_t first, std::size_t count, Numbers& n);
  // How the records of a block are written: plain ones by the pass itself, on the block's one live
  // target, by the interface's rule; or every one out of line.
  enum class Writes { WithLastStep, AfterLastStep, Unusually };
  template <Writes kWrites>
  void writeEach(Block& b, std::size_t first, std::size_t count, const Numbers& n);
  // Everything but a plain record's write on a live target: completions, ends, the owner's writes.
  void writeUnusual(Block& b, std::size_t i, const Numbers& n);
  [[nodiscard]] static bool targetAlive(const Block& b, std::size_t s) {
    return ObjectTable::generation(b.targetSlot[s]) == b.targetGeneration[s];
  }
  void endQuietly(std::size_t i);
  void failed(std::size_t i, const char* what);
  // Keeps the block's oneTarget right after record s was filled in.
  static void noteTarget(Block& b, std::size_t s);
  void move(std::size_t from, std::size_t to);

  Engine& engine_;
  Owner& owner_;
  const Completion completion_;
  const float doneWithin_;
  const bool listsEnds_;
  std::vector<std::unique_ptr<Block>> blocks_;  // kept when emptied, for later records
  std::size_t size_ = 0;
  std::size_t live_ = 0;
  std::vector<IdSlot> ids_;
  std::vector<std::uint32_t> freeIds_;
  std::uint32_t freshIds_ = 0;  // ids below this have been handed out since every record last ended
  std::uint32_t starts_ = 0;
  std::vector<std::uint32_t> endedByPass_;
  // The block being written, while it is written, and its numbers. In the kernel rather than on the
  // stack: where they lie beside the records and the setters' targets is then the same from run to
  // run (on the stack, a pass's cost came to depend on where the stack happened to start).
  const Block* writing_ = nullptr;
  Numbers numbers_;
  float clocks_[2] = {0, 0};  // scaled, unscaled
};

}  // namespace engine
