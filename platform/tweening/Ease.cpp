/*
 * Builds at compile time a table pairing each curve's single-value function with its batch loop,
 * indexed by the enum's number.
 */
#include "platform/tweening/Ease.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <utility>

#include "platform/core/Math.h"
#include "platform/tweening/EaseCurves.h"

namespace engine {

namespace {

using namespace curves;

struct Entry {
  EaseFunction one;
  EaseBatch all;
};

template <std::size_t... E>
constexpr std::array<Entry, kEaseCount> tableOf(std::index_sequence<E...>) {
  // E counts up from 0, so entry 4 holds the pair for InQuart.
  return {{{curve<E>, curveOverAll<E>}...}};
}
constexpr std::array<Entry, kEaseCount> kCurves = tableOf(std::make_index_sequence<kEaseCount>{});

}  // namespace

// The index is unchecked: ease must be below kEaseCount.
EaseFunction easeFunction(Ease ease) { return kCurves[static_cast<std::size_t>(ease)].one; }
EaseBatch easeBatch(Ease ease) { return kCurves[static_cast<std::size_t>(ease)].all; }

}  // namespace engine
