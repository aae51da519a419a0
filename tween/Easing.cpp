/*
 * Gives the engine's easing curves the toolkit's own names and lets callers go between a curve's
 * number, its function and its batch form. Thin wrappers forward to engine templates, and one
 * table lists those wrappers in number order. Picking by number indexes the table, while finding
 * the engine curve of a function searches it by address, and the batch lookup builds on that
 * search. The same table supplies the names registered for scene files, so its row order has to
 * agree with both EasingTypes and engine::Ease.
 */
#include "tween/Easing.h"

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "platform/scene/ValueCodec.h"
#include "platform/tweening/EaseCurves.h"

namespace DeziDUzadu {

using engine::Ease;

// The curve tools use this to decide whether a tolerance counts as zero, so the engine's margin
// also settles whether keyframes are thinned out at all.
bool approximatelyEqual(float a, float b) { return engine::approximatelyEqual(a, b); }

namespace {
// The engine's curve of that number, inlined: the toolkit's numbers are the engine's.
template <Ease E>
float curve(float from, float to, float t) {
  // The curve is a template argument, so it is chosen at compile time and a wrapper does no lookup
  // by number when it runs.
  return engine::curves::curve<static_cast<std::size_t>(E)>(from, to, t);
}
}  // namespace

// Each wrapper is a separate function whose address goes into the table below. That address is
// what engineCurveOf recognises, so a caller who wants the batch form must pass one of these, not
// a lambda that computes the same values.
float Easing::Linear(float from, float to, float t) { return curve<Ease::Linear>(from, to, t); }
float Easing::QuadraticIn(float from, float to, float t) { return curve<Ease::InQuad>(from, to, t); }
float Easing::QuadraticOut(float from, float to, float t) { return curve<Ease::OutQuad>(from, to, t); }
float Easing::QuadraticInOut(float from, float to, float t) { return curve<Ease::InOutQuad>(from, to, t); }
float Easing::QuarticIn(float from, float to, float t) { return curve<Ease::InQuart>(from, to, t); }
float Easing::QuarticOut(float from, float to, float t) { return curve<Ease::OutQuart>(from, to, t); }
float Easing::QuarticInOut(float from, float to, float t) { return curve<Ease::InOutQuart>(from, to, t); }
float Easing::QuinticIn(float from, float to, float t) { return curve<Ease::InQuint>(from, to, t); }
float Easing::QuinticOut(float from, float to, float t) { return curve<Ease::OutQuint>(from, to, t); }
float Easing::QuinticInOut(float from, float to, float t) { return curve<Ease::InOutQuint>(from, to, t); }
float Easing::CubicIn(float from, float to, float t) { return curve<Ease::InCubic>(from, to, t); }
float Easing::CubicOut(float from, float to, float t) { return curve<Ease::OutCubic>(from, to, t); }
float Easing::CubicInOut(float from, float to, float t) { return curve<Ease::InOutCubic>(from, to, t); }
float Easing::ExponentialIn(float from, float to, float t) { return curve<Ease::InExpo>(from, to, t); }
float Easing::ExponentialOut(float from, float to, float t) { return curve<Ease::OutExpo>(from, to, t); }
float Easing::ExponentialInOut(float from, float to, float t) { return curve<Ease::InOutExpo>(from, to, t); }
float Easing::CircularIn(float from, float to, float t) { return curve<Ease::InCirc>(from, to, t); }
float Easing::CircularOut(float from, float to, float t) { return curve<Ease::OutCirc>(from, to, t); }
float Easing::CircularInOut(float from, float to, float t) { return curve<Ease::InOutCirc>(from, to, t); }
float Easing::SinusoidalIn(float from, float to, float t) { return curve<Ease::InSine>(from, to, t); }
float Easing::SinusoidalOut(float from, float to, float t) { return curve<Ease::OutSine>(from, to, t); }
float Easing::SinusoidalInOut(float from, float to, float t) { return curve<Ease::InOutSine>(from, to, t); }
float Easing::ElasticIn(float from, float to, float t) { return curve<Ease::InElastic>(from, to, t); }
float Easing::ElasticOut(float from, float to, float t) { return curve<Ease::OutElastic>(from, to, t); }
float Easing::ElasticInOut(float from, float to, float t) { return curve<Ease::InOutElastic>(from, to, t); }
float Easing::BounceIn(float from, float to, float t) { return curve<Ease::InBounce>(from, to, t); }
float Easing::BounceOut(float from, float to, float t) { return curve<Ease::OutBounce>(from, to, t); }
float Easing::BounceInOut(float from, float to, float t) { return curve<Ease::InOutBounce>(from, to, t); }
float Easing::BackIn(float from, float to, float t) { return curve<Ease::InBack>(from, to, t); }
float Easing::BackOut(float from, float to, float t) { return curve<Ease::OutBack>(from, to, t); }
float Easing::BackInOut(float from, float to, float t) { return curve<Ease::InOutBack>(from, to, t); }

namespace {

// The curves by number, with the names that scenes may give them; at() rejects anything outside
// 0..30 (a negative number wraps to a huge index).
struct Named {
  // Scene files may hold this text, so renaming an entry breaks the scenes that use the old name.
  const char* name;
  EasingFunction function;
};
// A row's position is its curve number: QuarticOut sits at index 5, matching
// EasingTypes::QuarticOut = 5. Swapping two rows would still compile but would change which curve
// a stored number selects. If kEaseCount grows, add the rows too, because unfilled ones would
// silently hold a null name and a null function.
constexpr std::array<Named, engine::kEaseCount> kByNumber{{
    {"Linear", Easing::Linear},
    {"QuadraticIn", Easing::QuadraticIn},
    {"QuadraticOut", Easing::QuadraticOut},
    {"QuadraticInOut", Easing::QuadraticInOut},
    {"QuarticIn", Easing::QuarticIn},
    {"QuarticOut", Easing::QuarticOut},
    {"QuarticInOut", Easing::QuarticInOut},
    {"QuinticIn", Easing::QuinticIn},
    {"QuinticOut", Easing::QuinticOut},
    {"QuinticInOut", Easing::QuinticInOut},
    {"CubicIn", Easing::CubicIn},
    {"CubicOut", Easing::CubicOut},
    {"CubicInOut", Easing::CubicInOut},
    {"ExponentialIn", Easing::ExponentialIn},
    {"ExponentialOut", Easing::ExponentialOut},
    {"ExponentialInOut", Easing::ExponentialInOut},
    {"CircularIn", Easing::CircularIn},
    {"CircularOut", Easing::CircularOut},
    {"CircularInOut", Easing::CircularInOut},
    {"SinusoidalIn", Easing::SinusoidalIn},
    {"SinusoidalOut", Easing::SinusoidalOut},
    {"SinusoidalInOut", Easing::SinusoidalInOut},
    {"ElasticIn", Easing::ElasticIn},
    {"ElasticOut", Easing::ElasticOut},
    {"ElasticInOut", Easing::ElasticInOut},
    {"BounceIn", Easing::BounceIn},
    {"BounceOut", Easing::BounceOut},
    {"BounceInOut", Easing::BounceInOut},
    {"BackIn", Easing::BackIn},
    {"BackOut", Easing::BackOut},
    {"BackInOut", Easing::BackInOut},
}};

}  // namespace

// An enum with a fixed underlying type can carry any int32_t, including numbers without an
// enumerator, hence the checked at() instead of plain indexing.
EasingFunction Easing::Function(EasingTypes type) { return kByNumber.at(static_cast<std::size_t>(type)).function; }

// Compares function pointers row by row, up to the whole table, so the result is better kept than
// looked up for every value.
std::optional<Ease> engineCurveOf(EasingFunction function) {
  // The index found becomes the engine's number directly: Easing::QuarticOut matches at 5 and
  // returns static_cast<Ease>(5).
  for (std::size_t number = 0; number < kByNumber.size(); ++number)
    if (kByNumber[number].function == function) return static_cast<Ease>(number);
  // Custom easing functions end up here, which is an ordinary outcome and not an error.
  return std::nullopt;
}

// A null result tells the caller to fall back on calling the curve value by value.
EasingBatch Easing::batch(EasingFunction curve) {
  const std::optional<Ease> ease = engineCurveOf(curve);
  return ease ? engine::easeBatch(*ease) : nullptr;
}

// Scenes may name curves ("QuarticOut") or give their numbers (5).
void registerEasingNames() {
  // Pairs each name with its row index, for example "QuarticOut" with 5, so names and numbers in
  // scenes lead to the same curve.
  std::vector<std::pair<std::string, int>> names;
  for (std::size_t number = 0; number < kByNumber.size(); ++number)
    names.emplace_back(kByNumber[number].name, static_cast<int>(number));
  // The list is built only for this call and is handed over by move.
  engine::scene::registerEnum<EasingTypes>("EasingTypes", std::move(names));
}

}  // namespace DeziDUzadu
