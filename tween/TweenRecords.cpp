#include "tween/TweenRecords.h"

#include <utility>

namespace DeziDUzadu {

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
  if (size_ == blocks_.size() * kBlock) blocks_.push_back(std::make_unique<Block>());
  const std::size_t i = size_++;
  Block& b = block(i);
  const std::size_t s = slot(i);
  b.rest[s] = t.resttime;
  b.length[s] = t.originaltime;
  b.from[s] = t.from;
  b.to[s] = t.to;
  b.ease[s] = t.easeFunc;
  b.easeAll[s] = Easing::Batch(t.easeFunc);
  b.type[s] = static_cast<std::uint8_t>(t.type);
  const bool engineClock = t.time == Tween::timeFunc(false) || t.time == Tween::timeFunc(true);
  b.clock[s] = t.time == Tween::timeFunc(true) ? Clock::Unscaled : Clock::Scaled;
  b.state[s] = b.easeAll[s] ? kFresh : kFresh | kOwnCurve;
  if (t.type == Tween::TweenType::f && engineClock) b.setValue[s] = t.valSet;
  else b.state[s] |= kThroughTween;
  std::uint32_t id = takeId();
  positions_[id] = static_cast<std::uint32_t>(i);
  if (cold_.size() < size_) cold_.emplace_back();
  cold_[i] = {tween, {}, id};
  return i;
}

void TweenRecords::move(std::size_t from, std::size_t to) {
  Block& a = block(from);
  Block& b = block(to);
  const std::size_t f = slot(from), t = slot(to);
  b.rest[t] = a.rest[f];
  b.length[t] = a.length[f];
  b.from[t] = a.from[f];
  b.to[t] = a.to[f];
  b.ease[t] = a.ease[f];
  b.easeAll[t] = a.easeAll[f];
  b.clock[t] = a.clock[f];
  b.state[t] = a.state[f];
  b.type[t] = a.type[f];
  b.setValue[t] = std::move(a.setValue[f]);
  cold_[to] = std::move(cold_[from]);
  positions_[cold_[to].id] = static_cast<std::uint32_t>(to);
}

void TweenRecords::drop(std::size_t i) {
  Cold& c = cold(i);
  if (c.id == kNone) return;  // dropped already
  positions_[c.id] = kNone;
  freeIds_.push_back(c.id);
  c.id = kNone;
  c.tween.reset();
  block(i).setValue[slot(i)] = nullptr;
}

std::size_t TweenRecords::dropEnded(std::size_t mark) {
  if (!anyEnded_) return mark;
  anyEnded_ = false;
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
  anyEnded_ = false;
}

}  // namespace DeziDUzadu
