#include "platform/tweening/TweenKernel.h"

#include <algorithm>
#include <exception>
#include <string>
#include <utility>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/tweening/EaseCurves.h"

namespace engine {
namespace {

constexpr std::uint8_t kPlain = TweenKernel::kUnscaled | TweenKernel::kQuiet;

// What the arithmetic found of each record, for the writes: the pass advanced its time, and with
// WithLastStep, this step used its time up.
enum Found : std::uint8_t { kStepped = 1, kDone = 2 };

bool plain(std::uint8_t state) { return (state & ~kPlain) == 0; }

// What a run of records on one curve writes as their value: the curve's, or (for the owner's own
// curve) their progress.
template <std::size_t E>
struct Eased {
  static float of(float from, float to, float progress) {
    return curves::curve<E>(from, to, progress);
  }
};
struct Progress {
  static float of(float, float, float progress) { return progress; }
};

// The numbers of a run of records on one curve, in one loop compiled for the curve that the
// compiler vectorises (told that what it reads and what it writes lie apart).
//
// WithLastStep: the time counts the seconds run. Every record steps, on the game clock, whatever
// its state (an ended one's numbers are not used), so that the loop reads no state at all; one
// whose time is up writes its end exactly.
template <class Curve>
void countUp(std::size_t count, float frameTime, float within, float* __restrict time, const float* __restrict length,
             const float* __restrict from, const float* __restrict to, float* __restrict value,
             std::uint8_t* __restrict found) {
  for (std::size_t s = 0; s < count; ++s) {
    const float run = time[s] += frameTime;
    // A record that has not reached its length has one longer than `within`: the guard only keeps
    // the division finite for those that have, whose values are their ends whatever this gives.
    const float progress = run / std::max(length[s], within);
    const bool done = run >= length[s] - within;
    const float eased = Curve::of(from[s], to[s], progress), end = to[s];
    value[s] = done && !std::is_same_v<Curve, Progress> ? end : eased;
    found[s] = static_cast<std::uint8_t>(kStepped | done * kDone);
  }
}

// AfterLastStep: the time counts the seconds still to run. Only plain records step here; one found
// with its time used up does not step, it completes.
template <class Curve>
void countDown(std::size_t count, float scaled, float unscaled, const std::uint8_t* __restrict state,
               float* __restrict time, const float* __restrict length, const float* __restrict from,
               const float* __restrict to, float* __restrict value, std::uint8_t* __restrict found) {
  for (std::size_t s = 0; s < count; ++s) {
    const float rest = time[s];
    const bool steps = plain(state[s]) & (rest > 0);
    const float stepped = rest - (state[s] & TweenKernel::kUnscaled ? unscaled : scaled);
    time[s] = steps ? stepped : rest;
    value[s] = Curve::of(from[s], to[s], 1 - stepped / length[s]);
    found[s] = steps;
  }
}

}  // namespace

TweenKernel::TweenKernel(Engine& engine, Owner& owner, Rules rules)
    : engine_(engine),
      owner_(owner),
      completion_(rules.completion),
      doneWithin_(rules.doneWithin),
      listsEnds_(rules.listsEnds) {}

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
  noteTarget(b, s);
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

void TweenKernel::noteTarget(Block& b, std::size_t s) {
  if (s == 0) b.oneTarget = true;
  else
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

float TweenKernel::valueAt(std::size_t i, float p) const {
  const std::uint8_t c = curve(i);
  return c == kNoCurve ? p : easeFunction(static_cast<Ease>(c))(from(i), to(i), p);
}

void TweenKernel::setCurve(std::size_t i, std::uint8_t curve) {
  Block& b = block(i);
  const std::size_t s = slot(i);
  b.curve[s] = curve;
  // A setter or callback during the pass, in the block being written: this record's numbers are
  // already worked out (worked out again for a record written already, they are not used).
  if (&b != writing_ || !(numbers_.found[s] & kStepped)) return;
  float& value = numbers_.value[s];
  value = numbers_.found[s] & kDone ? b.to[s] : valueAt(i, progress(i));
}

void TweenKernel::end(std::size_t i) {
  std::uint8_t& st = state(i);
  if (st & kEnded) return;
  st |= kEnded;
  --live_;
}

void TweenKernel::endQuietly(std::size_t i) {
  end(i);
  if (listsEnds_) endedByPass_.push_back(indexAt(i));
}

void TweenKernel::finish(std::size_t i) {
  if (state(i) & kEnded) return;  // its own setter ended it
  if (state(i) & kQuiet) endQuietly(i);
  else owner_.complete(i);
}

void TweenKernel::failed(std::size_t i, const char* what) {
  log(std::string("Tween stopped by an error: ") + what);
  end(i);
  if (listsEnds_) endedByPass_.push_back(indexAt(i));  // even when it ended before its callback failed
}

void TweenKernel::pass(std::size_t count, float scaled, float unscaled) {
  Engine::Iterating guard(engine_);
  endedByPass_.clear();
  clocks_[0] = scaled;
  clocks_[1] = unscaled;
  for (std::size_t first = 0; first < count; first += kBlock) stepBlock(first, std::min(kBlock, count - first));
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
      if (listsEnds_) endedByPass_.insert(endedByPass_.end(), b.id, b.id + count);
      live_ -= count;
      return;
    }
  }
  workOut(b, count, numbers_);
  writeBlock(b, first, count, numbers_);
}

void TweenKernel::workOut(Block& b, std::size_t count, Numbers& n) {
  // A setter or callback can only end a later record (which then writes nothing) or change its
  // curve (which is then worked out again), not change the numbers here.
  const bool withLast = completion_ == Completion::WithLastStep;
  auto workOutRun = [&]<class Curve>(std::size_t s, std::size_t end) {
    if (withLast)
      countUp<Curve>(end - s, clocks_[0], doneWithin_, b.time + s, b.length + s, b.from + s, b.to + s, n.value + s,
                     n.found + s);
    else
      countDown<Curve>(end - s, clocks_[0], clocks_[1], b.state + s, b.time + s, b.length + s, b.from + s, b.to + s,
                       n.value + s, n.found + s);
  };
  auto workOutCurve = [&](std::uint8_t curve, std::size_t s, std::size_t end) {
    if (curve == kNoCurve) return workOutRun.template operator()<Progress>(s, end);
    curves::withEase(static_cast<Ease>(curve),
                     [&](auto e) { workOutRun.template operator()<Eased<decltype(e)::value>>(s, end); });
  };
  // Most blocks are on one curve, which a loop without an early exit tells cheaply.
  unsigned mixed = 0;
  for (std::size_t s = 1; s < count; ++s) mixed |= b.curve[s] ^ b.curve[0];
  if (!mixed) return workOutCurve(b.curve[0], 0, count);
  for (std::size_t s = 0, end; s < count; s = end) {
    for (end = s + 1; end < count && b.curve[end] == b.curve[s];) ++end;
    workOutCurve(b.curve[s], s, end);
  }
}

void TweenKernel::writeBlock(Block& b, std::size_t first, std::size_t count, Numbers& n) {
  writing_ = &b;
  // Most blocks are on one target (an effect's, a screen's, or none) that lives: that is looked up
  // once, and holds while no object is destroyed. Everything else is written out of line.
  const bool oneLiveTarget = b.oneTarget && targetAlive(b, 0);
  if (!oneLiveTarget) writeEach<Writes::Unusually>(b, first, count, n);
  else if (completion_ == Completion::WithLastStep) writeEach<Writes::WithLastStep>(b, first, count, n);
  else writeEach<Writes::AfterLastStep>(b, first, count, n);
  writing_ = nullptr;
}

template <TweenKernel::Writes kWrites>
void TweenKernel::writeEach(Block& b, std::size_t first, std::size_t count, const Numbers& n) {
  // Long passes run from memory: the setters of the next block (this one at the end), which the
  // calls read where no prefetcher sees it coming, are fetched while this one is written, a setter
  // a record. The records' numbers are left to the hardware: fetching them too made the pass slower.
  const std::size_t nextBlock = first / kBlock + 1;
  const Block& ahead = nextBlock < blocks_.size() ? *blocks_[nextBlock] : b;
  const char* const nextSetters = reinterpret_cast<const char*>(ahead.setValue.get());
  const std::uint64_t removals = ObjectTable::removals();
  std::size_t s = 0;
  while (s < count) {
    try {
      for (; s < count; ++s) {
        __builtin_prefetch(nextSetters + s * sizeof(std::function<void(float)>), 0, 2);
        // Plain, which a setter ending a later record undoes; with AfterLastStep, stepped.
        const bool plainly = kWrites != Writes::Unusually && plain(b.state[s]) &&
                             (kWrites == Writes::WithLastStep || (n.found[s] & kStepped));
        if (plainly && ObjectTable::removals() == removals) {
          b.setValue[s](n.value[s]);
          if (kWrites == Writes::WithLastStep && (n.found[s] & kDone)) finish(first + s);
        } else {
          writeUnusual(b, first + s, n);
        }
      }
    } catch (const std::exception& e) {
      failed(first + s++, e.what());
    } catch (...) {
      failed(first + s++, "an unknown error");
    }
  }
}

void TweenKernel::writeUnusual(Block& b, std::size_t i, const Numbers& n) {
  const std::size_t s = slot(i);
  const std::uint8_t found = n.found[s];
  const std::uint8_t st = b.state[s];
  if (st & kEnded) return;
  if (!(found & kStepped)) {
    // AfterLastStep: not plain, or its time was used up by the pass before.
    if (!(b.time[s] > 0)) return finish(i);
    if (!targetAlive(b, s)) return endQuietly(i);
    if (st & kOwnStep) return owner_.write(i, 0, false);
    // As the loop above steps the plain ones.
    return owner_.write(i, valueAt(i, advance(i, clocks_[st & kUnscaled ? 1 : 0])), false);
  }
  if (!targetAlive(b, s)) return endQuietly(i);
  if (plain(st)) {
    b.setValue[s](n.value[s]);
    if (found & kDone) finish(i);
  } else {
    owner_.write(i, n.value[s], found & kDone);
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
  noteTarget(b, t);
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
