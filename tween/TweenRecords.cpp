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
  if (size_ == chunks_.size() * kChunk) chunks_.push_back(std::make_unique<Hot[]>(kChunk));
  const std::size_t i = size_++;
  Hot& h = hot(i);
  h.originaltime = t.originaltime;
  h.from = t.from;
  h.to = t.to;
  h.ease = t.easeFunc;
  h.type = static_cast<std::uint8_t>(t.type);
  const bool engineClock = t.time == Tween::timeFunc(false) || t.time == Tween::timeFunc(true);
  h.clock = t.time == Tween::timeFunc(true) ? Clock::Unscaled : Clock::Scaled;
  if (t.type == Tween::TweenType::f && engineClock) h.setValue = t.valSet;
  else h.setValue = nullptr;
  h.writesBack = true;
  h.fresh = true;
  h.ended = false;
  std::uint32_t id = takeId();
  positions_[id] = static_cast<std::uint32_t>(i);
  rest_.push_back(t.resttime);
  cold_.push_back({tween, {}, id});
  return i;
}

void TweenRecords::move(std::size_t from, std::size_t to) {
  hot(to) = std::move(hot(from));
  rest_[to] = rest_[from];
  cold_[to] = std::move(cold_[from]);
  positions_[cold_[to].id] = static_cast<std::uint32_t>(to);
}

void TweenRecords::drop(std::size_t i) {
  Cold& c = cold_[i];
  if (c.id == kNone) return;  // dropped already
  positions_[c.id] = kNone;
  freeIds_.push_back(c.id);
  c.id = kNone;
  c.tween.reset();
  hot(i).setValue = nullptr;
}

void TweenRecords::truncate(std::size_t size) {
  size_ = size;
  rest_.resize(size);
  cold_.resize(size);
}

void TweenRecords::closeGap(std::size_t to, std::size_t first) {
  if (to == first) return;
  std::size_t kept = to;
  for (std::size_t i = first; i < size_; ++i) {
    if (hot(i).ended) drop(i);
    else move(i, kept++);
  }
  truncate(kept);
}

void TweenRecords::dropEnded() {
  std::size_t kept = 0;
  for (std::size_t i = 0; i < size_; ++i) {
    if (hot(i).ended) drop(i);
    else if (kept++ != i) move(i, kept - 1);
  }
  truncate(kept);
}

void TweenRecords::clear() {
  for (std::size_t i = 0; i < size_; ++i) drop(i);
  truncate(0);
}

}  // namespace DeziDUzadu
