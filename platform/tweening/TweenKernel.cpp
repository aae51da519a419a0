#include "platform/tweening/TweenKernel.h"

#include <algorithm>
#include <exception>
#include <string>
#include <utility>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"

namespace engine {
namespace {

constexpr std::uint8_t kPlain = TweenKernel::kUnscaled | TweenKernel::kQuiet;

}  // namespace

TweenKernel::TweenKernel(Engine& engine, Owner& owner, Completion completion, float doneWithin)
    : engine_(engine), owner_(owner), completion_(completion), doneWithin_(doneWithin) {}

TweenKernel::~TweenKernel() {
  // Taken out first: a setter's destructor that starts or ends tweens finds an empty kernel.
  std::vector<std::unique_ptr<Block>> gone = std::move(blocks_);
  blocks_.clear();
  size_ = live_ = 0;
}

TweenKernel::Id TweenKernel::add(Start start) {
  if (size_ == blocks_.size() * kBlock) blocks_.push_back(std::make_unique<Block>());
  const std::size_t i = size_++;
  Block& b = block(i);
  const std::size_t s = slot(i);
  b.time[s] = start.time;
  b.length[s] = start.length;
  b.from[s] = start.from;
  b.to[s] = start.to;
  b.state[s] = start.state & ~kEnded;
  b.curve[s] = start.curve;
  b.targetSlot[s] = start.targetSlot;
  b.targetGeneration[s] = start.targetGeneration;
  // The slot's setter of an earlier record leaves with `start`, once this record is in place.
  std::swap(b.setValue[s], start.setValue);
  std::uint32_t index;
  if (freeIds_.empty()) {
    index = freshIds_++;
    if (index == ids_.size()) ids_.emplace_back();
  } else {
    index = freeIds_.back();
    freeIds_.pop_back();
  }
  ids_[index] = {static_cast<std::uint32_t>(i), ++starts_};
  b.id[s] = index;
  noteShared(b, s);
  ++live_;
  return {index, starts_};
}

std::size_t TweenKernel::find(Id id) const {
  if (id.index >= ids_.size() || ids_[id.index].start != id.start) return kNone;
  const std::size_t i = ids_[id.index].position;
  if (i >= size_) return kNone;
  const Block& b = block(i);
  return b.id[slot(i)] == id.index && !(b.state[slot(i)] & kEnded) ? i : kNone;
}

void TweenKernel::noteShared(Block& b, std::size_t s) {
  if (s == 0) {
    b.oneCurve = b.oneTarget = true;
    return;
  }
  b.oneCurve = b.oneCurve && b.curve[s] == b.curve[0];
  b.oneTarget = b.oneTarget && b.targetSlot[s] == b.targetSlot[0] && b.targetGeneration[s] == b.targetGeneration[0];
}

float TweenKernel::progress(std::size_t i) const {
  const Block& b = block(i);
  const std::size_t s = slot(i);
  if (completion_ == Completion::WithLastStep) return b.time[s] / std::max(b.length[s], doneWithin_);
  return 1 - b.time[s] / b.length[s];
}

float TweenKernel::advance(std::size_t i, float frameTime) {
  time(i) -= frameTime;
  return progress(i);
}

void TweenKernel::setCurve(std::size_t i, std::uint8_t curve) {
  Block& b = block(i);
  const std::size_t s = slot(i);
  // The block's one curve is now this one's only if the others (the second, or the first) have it.
  if (std::min(kBlock, size_ - (i - s)) > 1) b.oneCurve = b.oneCurve && curve == b.curve[s == 0 ? 1 : 0];
  b.curve[s] = curve;
  // A setter earlier in the block being written: this record's numbers are already worked out.
  if (&b != writing_ || s <= writingAt_ || !steps_[s]) return;
  const float p = progress(i);
  value_[s] = done_[s] ? b.to[s] : curve == kNoCurve ? p : easeFunction(static_cast<Ease>(curve))(b.from[s], b.to[s], p);
}

void TweenKernel::end(std::size_t i) {
  std::uint8_t& st = state(i);
  if (st & kEnded) return;
  st |= kEnded;
  --live_;
}

void TweenKernel::endQuietly(std::size_t i) {
  end(i);
  endedByPass_.push_back(indexAt(i));
}

void TweenKernel::finish(std::size_t i) {
  if (state(i) & kEnded) return;  // its own setter ended it
  if (state(i) & kQuiet) endQuietly(i);
  else owner_.complete(i);
}

void TweenKernel::failed(std::size_t i, const char* what) {
  log(std::string("Tween stopped by an error: ") + what);
  end(i);
  endedByPass_.push_back(indexAt(i));  // even when it had ended before its callback failed
}

void TweenKernel::pass(std::size_t count, float scaled, float unscaled) {
  Engine::Iterating guard(engine_);
  endedByPass_.clear();
  clocks_[0] = scaled;
  clocks_[1] = unscaled;
  for (std::size_t first = 0; first < count; first += kBlock) stepBlock(first, std::min(kBlock, count - first));
  writing_ = nullptr;
}

void TweenKernel::stepBlock(std::size_t first, std::size_t count) {
  Block& b = block(first);
  // A crowd that ends together ends a block at a time: nothing in it runs a caller's code.
  auto endsQuietly = [&b](std::size_t s) { return (b.state[s] & (kQuiet | kEnded)) == kQuiet && !(b.time[s] > 0); };
  if (completion_ == Completion::AfterLastStep && endsQuietly(0) && endsQuietly(count - 1)) {
    std::size_t s = 1;
    while (s < count && endsQuietly(s)) ++s;
    if (s == count) {
      for (s = 0; s < count; ++s) b.state[s] |= kEnded;
      endedByPass_.insert(endedByPass_.end(), b.id, b.id + count);
      live_ -= count;
      return;
    }
  }
  workOut(b, count);
  writeBlock(b, first, count);
}

void TweenKernel::workOut(Block& b, std::size_t count) {
  // The time and the progress of every record in one tight loop, then the easing of runs of one
  // curve; a setter or callback can only end a later record (which then writes nothing) or change
  // its curve (which is then worked out again), not change the numbers here.
  const bool withLast = completion_ == Completion::WithLastStep;
  const float scaled = clocks_[0], unscaled = clocks_[1], within = doneWithin_;
  if (withLast) {
    for (std::size_t s = 0; s < count; ++s) {
      const std::uint8_t st = b.state[s];
      const bool steps = (st & (kEnded | kOwnStep)) == 0;
      const float run = b.time[s] + (st & kUnscaled ? unscaled : scaled);
      b.time[s] = steps ? run : b.time[s];
      // A record that has not reached its length has one longer than `within`: the guard only
      // keeps the division finite for those that have, whose values are their ends whatever this gives.
      value_[s] = run / std::max(b.length[s], within);
      steps_[s] = steps;
      done_[s] = steps & (run >= b.length[s] - within);
      timeUp_[s] = false;
    }
  } else {
    for (std::size_t s = 0; s < count; ++s) {
      const std::uint8_t st = b.state[s];
      const float rest = b.time[s];
      const bool steps = ((st & (kEnded | kOwnStep)) == 0) & (rest > 0);
      const float stepped = rest - (st & kUnscaled ? unscaled : scaled);
      b.time[s] = steps ? stepped : rest;
      value_[s] = 1 - stepped / b.length[s];
      steps_[s] = steps;
      done_[s] = false;
      timeUp_[s] = !(rest > 0) & !(st & kEnded);
    }
  }
  for (std::size_t s = 0, end; s < count; s = end) {
    const std::uint8_t curve = b.curve[s];
    if (b.oneCurve) end = count;
    else
      for (end = s + 1; end < count && b.curve[end] == curve;) ++end;
    if (curve != kNoCurve) easeBatch(static_cast<Ease>(curve))(b.from + s, b.to + s, value_ + s, end - s);
  }
  if (withLast)
    for (std::size_t s = 0; s < count; ++s) value_[s] = done_[s] ? b.to[s] : value_[s];
}

void TweenKernel::writeBlock(Block& b, std::size_t first, std::size_t count) {
  writing_ = &b;
  // Most blocks are on one target (an effect's, a screen's, or none): its liveness is looked up
  // once, and holds while no object is destroyed.
  const bool alive0 = ObjectTable::generation(b.targetSlot[0]) == b.targetGeneration[0];
  const std::uint64_t removals = ObjectTable::removals();
  auto alive = [&](std::size_t s) {
    if (b.oneTarget && ObjectTable::removals() == removals) return alive0;
    return ObjectTable::generation(b.targetSlot[s]) == b.targetGeneration[s];
  };
  // Long passes run from memory: what the pass reads of the next block (this one at the end) is
  // fetched while this one is written, a stretch a record.
  const std::size_t nextBlock = first / kBlock + 1;
  const char* next = reinterpret_cast<const char*>(nextBlock < blocks_.size() ? blocks_[nextBlock].get() : &b);
  constexpr std::size_t kStretch = kPassBytes / kBlock;
  static_assert(kStretch <= 64, "a prefetch a record reaches every line");
  std::size_t s = 0;
  while (s < count) {
    try {
      for (; s < count; ++s) {
        __builtin_prefetch(next + s * kStretch, 0, 2);
        writingAt_ = s;
        const std::uint8_t st = b.state[s];  // a setter can end a later record
        if (st & kEnded) continue;
        const std::size_t i = first + s;
        if (timeUp_[s]) {
          finish(i);
        } else if (!alive(s)) {
          endQuietly(i);
        } else if ((st & ~kPlain) == 0) {
          b.setValue[s](value_[s]);
          if (done_[s]) finish(i);
        } else {
          owner_.write(i, value_[s], done_[s]);
        }
      }
    } catch (const std::exception& e) {
      failed(first + s++, e.what());
    } catch (...) {
      failed(first + s++, "an unknown error");
    }
  }
}

void TweenKernel::move(std::size_t from, std::size_t to) {
  Block& a = block(from);
  Block& b = block(to);
  const std::size_t f = slot(from), t = slot(to);
  b.time[t] = a.time[f];
  b.length[t] = a.length[f];
  b.from[t] = a.from[f];
  b.to[t] = a.to[f];
  b.state[t] = a.state[f];
  b.curve[t] = a.curve[f];
  b.targetSlot[t] = a.targetSlot[f];
  b.targetGeneration[t] = a.targetGeneration[f];
  // Exchanged, not assigned: an ended record's setter is let go of later, when its slot is taken,
  // as destroying it could run a caller's code in the middle of this.
  std::swap(b.setValue[t], a.setValue[f]);
  b.id[t] = a.id[f];
  ids_[b.id[t]].position = static_cast<std::uint32_t>(to);
  noteShared(b, t);
}

std::size_t TweenKernel::compact(std::size_t mark) {
  if (engine_.iterating()) return std::min(mark, size_);
  // A few ended records cost the pass little; moving every record behind each of them would cost
  // more, so they wait until they are a quarter of all.
  if ((size_ - live_) * 4 <= size_ && live_ != 0) return std::min(mark, size_);
  if (live_ == 0) {  // a crowd that ended together: every id is free at once
    size_ = 0;
    freshIds_ = 0;
    freeIds_.clear();
    return 0;
  }
  std::size_t kept = 0, keptBeforeMark = 0;
  for (std::size_t i = 0; i < size_; ++i) {
    if (i == mark) keptBeforeMark = kept;
    if (state(i) & kEnded) {
      freeIds_.push_back(indexAt(i));
      continue;
    }
    if (kept != i) move(i, kept);
    ++kept;
  }
  if (mark >= size_) keptBeforeMark = kept;
  size_ = kept;
  return keptBeforeMark;
}

void TweenKernel::clear() {
  if (engine_.iterating()) {
    for (std::size_t i = 0; i < size_; ++i) end(i);
    return;
  }
  std::vector<std::unique_ptr<Block>> gone = std::move(blocks_);
  blocks_.clear();
  size_ = live_ = 0;
  ids_.clear();
  freeIds_.clear();
  freshIds_ = 0;
}

}  // namespace engine
