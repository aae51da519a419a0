/*
 * Each change is made to all columns together, so that index i means the same tween in each of
 * them: push fills them one by one, the rest goes through forEachColumn. find searches by halves
 * and relies on ids ascending, so tweens must be added in id order.
 */
#include "platform/tweening/TweenColumns.h"

#include <algorithm>
#include <iterator>

namespace engine {

void TweenColumns::push(Start start) {
  ids.push_back(start.id);
  elapsed.push_back(0);
  duration.push_back(start.duration);
  from.push_back(start.from);
  to.push_back(start.to);
  ease.push_back(Ease::OutQuad);
  flags.push_back(start.flags);
  targetSlot.push_back(start.targetSlot);
  targetGeneration.push_back(start.targetGeneration);
  setValue.push_back(std::move(start.setValue));
  detail.push_back(start.detail);
}

std::ptrdiff_t TweenColumns::find(std::uint64_t id) const {
  if (!ids.empty() && ids.back() == id) return static_cast<std::ptrdiff_t>(ids.size() - 1);
  auto it = std::lower_bound(ids.begin(), ids.end(), id);
  return it != ids.end() && *it == id ? it - ids.begin() : -1;
}

void TweenColumns::dropEnded() {
  forEachColumn([this](auto member) {
    auto& column = this->*member;
    std::size_t kept = 0;
    for (std::size_t i = 0; i < column.size(); ++i) {
      // With record 1 of 4 ended, 0 stays in place while 2 and 3 move to 1 and 2.
      if (flags[i] & kEnded) continue;
      if (kept != i) column[kept] = std::move(column[i]);
      ++kept;
    }
    column.resize(kept);
  });
}

void TweenColumns::clear() {
  forEachColumn([this](auto member) { (this->*member).clear(); });
}

void TweenColumns::takeAll(TweenColumns& other) {
  forEachColumn([&](auto member) {
    auto& into = this->*member;
    auto& from = other.*member;
    // The ids of `other` must lie above those held here, or the joined column is no longer sorted
    // for find.
    into.insert(into.end(), std::make_move_iterator(from.begin()), std::make_move_iterator(from.end()));
  });
  other.clear();
}

}  // namespace engine
