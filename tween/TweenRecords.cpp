/*
 * Keeps records densely packed while ids go on finding them through `positions_`, which must
 * follow each move and drop. `add` appends a record, `end` or `endAll` flags it, and `dropEnded`
 * closes the gaps or, if all have ended, hands the blocks whole to `retireAll`. Tweens and setters
 * taken out wait in `released_` or `retired_` for `release`, so compaction itself destroys no
 * tween.
 */
#include "tween/TweenRecords.h"

#include <utility>

namespace DeziDUzadu {

// The id freed last is reused first; a new one maps to kNone until `add` writes its position.
std::uint32_t TweenRecords::takeId() {
  if (freeIds_.empty()) {
    positions_.push_back(kNone);
    return static_cast<std::uint32_t>(positions_.size() - 1);
  }
  std::uint32_t id = freeIds_.back();
  freeIds_.pop_back();
  return id;
}

std::size_t TweenRecords::add(const std::shared_ptr<Tween>& tween) {
  const Tween& t = *tween;
  if (size_ == blocks_.size() * kBlock && spareBlocks_.empty() && retired_.size)
    release((retired_.size - 1) % kBlock + 1);  // the last block of the set aside comes free
  if (size_ == blocks_.size() * kBlock) {
    if (spareBlocks_.empty()) {
      blocks_.push_back(makeBlock());
    } else {
      blocks_.push_back(std::move(spareBlocks_.back()));
      spareBlocks_.pop_back();
    }
  }
  const std::size_t i = size_++;
  Block& b = block(i);
  const std::size_t s = slot(i);
  b.rest[s] = t.resttime;
  b.length[s] = t.originaltime;
  b.from[s] = t.from;
  b.to[s] = t.to;
  b.easeAll[s] = Easing::Batch(t.easeFunc);
  noteCurve(i);
  const bool engineClock = t.time == Tween::timeFunc(false) || t.time == Tween::timeFunc(true);
  // A clock that is neither of the two is noted as Scaled too; kThroughTween marks such a record.
  b.clock[s] = t.time == Tween::timeFunc(true) ? Clock::Unscaled : Clock::Scaled;
  b.state[s] = b.easeAll[s] ? kFresh : kFresh | kOwnCurve;
  if (t.type == Tween::TweenType::f && engineClock) b.setValue[s] = t.valSet;
  else b.state[s] |= kThroughTween;
  std::uint32_t id = takeId();
  positions_[id] = static_cast<std::uint32_t>(i);
  b.cold[s] = {tween, t.easeFunc, id, static_cast<std::uint8_t>(t.type)};
  b.cycle[s] = {};
  return i;
}

// The tween at `to` must be gone already, dropped or moved down itself, as the ascending walk in
// `dropEnded` ensures.
void TweenRecords::move(std::size_t from, std::size_t to) {
  Block& a = block(from);
  Block& b = block(to);
  const std::size_t f = slot(from), t = slot(to);
  b.rest[t] = a.rest[f];
  b.length[t] = a.length[f];
  b.from[t] = a.from[f];
  b.to[t] = a.to[f];
  b.easeAll[t] = a.easeAll[f];
  noteCurve(to);
  b.clock[t] = a.clock[f];
  b.state[t] = a.state[f];
  b.setValue[t] = std::move(a.setValue[f]);
  b.cycle[t] = a.cycle[f];
  b.cold[t] = std::move(a.cold[f]);
  positions_[b.cold[t].id] = static_cast<std::uint32_t>(to);
}

void TweenRecords::noteCurve(std::size_t i) {
  Block& b = block(i);
  const std::size_t s = slot(i);
  // Slot 0 starts the block's answer afresh, so a block must be filled from slot 0 upwards.
  if (s == 0) b.oneCurve = true;
  else b.oneCurve = b.oneCurve && b.easeAll[s] == b.easeAll[0];
}

void TweenRecords::drop(std::size_t i) {
  Cold& c = cold(i);
  if (c.id == kNone) return;  // dropped already
  positions_[c.id] = kNone;
  freeIds_.push_back(c.id);
  c.id = kNone;
  released_.emplace_back(std::move(c.tween), std::move(block(i).setValue[slot(i)]));
}

void TweenRecords::release(std::size_t count) {
  // Each is taken out before it is destroyed: a destructor that starts or ends tweens finds the
  // lists in order.
  for (; count && !released_.empty(); --count) {
    Released gone = std::move(released_.back());
    released_.pop_back();
  }
  for (; count && retired_.size; --count) {
    // Counting down, slot 0 goes last: of 300 records, 299 down to 256 are 44 steps, and then
    // block 1 is free.
    const std::size_t i = --retired_.size;
    std::unique_ptr<Block>& b = retired_.blocks[i / kBlock];
    Released gone{std::move(b->cold[slot(i)].tween), std::move(b->setValue[slot(i)])};
    if (slot(i) == 0) {  // the block's last record: the block is free for new ones
      spareBlocks_.push_back(std::move(b));
      retired_.blocks.pop_back();
    }
  }
}

std::unique_ptr<TweenRecords::Block> TweenRecords::makeBlock() {
  if (coldChunks_.empty() || coldUsed_ == kColdChunk) {
    coldChunks_.push_back(std::make_unique<Cold[]>(kColdChunk * kBlock));
    coldUsed_ = 0;
  }
  auto b = std::make_unique<Block>();
  // One chunk serves 16 blocks, 4096 cold records; a block keeps its part even as a spare.
  b->cold = coldChunks_.back().get() + coldUsed_++ * kBlock;
  return b;
}

void TweenRecords::retireAll() {
  // The set before was let go of whole: its lists come back empty, their room kept.
  retired_.blocks.swap(blocks_);
  blocks_.reserve(retired_.blocks.size());  // grows once: the two lists take turns
  while (retired_.blocks.size() * kBlock >= size_ + kBlock) {  // blocks past the last record
    spareBlocks_.push_back(std::move(retired_.blocks.back()));
    retired_.blocks.pop_back();
  }
  retired_.size = size_;
  size_ = 0;
  ended_ = 0;
  // No record is left, so every id is free.
  positions_.clear();
  freeIds_.clear();
}

// Say records 1 and 4 of six have ended and `mark` is 3: record 2 moves to 1, 3 to 2 and 5 to 3,
// and the result is 2, for records 0 and 2.
std::size_t TweenRecords::dropEnded(std::size_t mark) {
  if (!ended_) return mark;
  // `retireAll` needs an empty `retired_` to swap with; while an earlier set waits, the records go
  // one by one.
  if (ended_ == size_ && !retired_.size) {
    retireAll();
    return 0;
  }
  ended_ = 0;
  std::size_t kept = 0, keptBeforeMark = 0;
  for (std::size_t i = 0; i < size_; ++i) {
    if (i == mark) keptBeforeMark = kept;
    if (state(i) & kEnded) drop(i);
    else if (kept++ != i) move(i, kept - 1);
  }
  if (mark >= size_) keptBeforeMark = kept;
  size_ = kept;
  return keptBeforeMark;
}

void TweenRecords::clear() {
  for (std::size_t i = 0; i < size_; ++i) drop(i);
  size_ = 0;
  ended_ = 0;
  // The sizes are zero by now, so a tween that a destructor starts here lands in an empty list.
  release(~std::size_t{0});
}

}  // namespace DeziDUzadu
