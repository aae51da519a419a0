// The usual way to animate a property of a scene object: read its current value, tween it to
// `target` on the scene's tween manager and return the routine handle (of the first cycle, for a
// repeating tween). The first eased value is already written when the call returns.
//
//   ExtensionMethods::MoveTo(page.transform(), {0, 0, 0}, 0.3f, EasingTypes::QuadraticOut);
#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Routine.h"
#include "platform/core/Transform.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/ScrollRect.h"
#include "tween/Easing.h"
#include "tween/Tween.h"

namespace DeziDUzadu::ExtensionMethods {

// Targets are used as given: angles are not normalised, so a turn from 350 to 10 degrees goes back
// through 340. A target destroyed while its tween runs ends that tween with one log line.
engine::RoutineHandle MoveTo(engine::Transform& trans, engine::Vec3 target, float length, EasingTypes easingChoice,
                             bool unscaled = false, Tween::TweenRepeat repeat = Tween::TweenRepeat::Once,
                             std::function<void()> onComplete = {});
engine::RoutineHandle LocalMoveTo(engine::Transform& trans, engine::Vec3 target, float length,
                                  EasingTypes easingChoice, bool unscaled = false,
                                  Tween::TweenRepeat repeat = Tween::TweenRepeat::Once,
                                  std::function<void()> onComplete = {});
// Moves from `start`, wherever the object stands now.
engine::RoutineHandle WarpAndMoveTo(engine::Transform& trans, engine::Vec3 start, engine::Vec3 target, float length,
                                    EasingTypes easingChoice, bool unscaled = false,
                                    Tween::TweenRepeat repeat = Tween::TweenRepeat::Once,
                                    std::function<void()> onComplete = {});
engine::RoutineHandle ScaleTo(engine::Transform& trans, engine::Vec3 target, float length, EasingTypes easingChoice,
                              bool unscaled = false, Tween::TweenRepeat repeat = Tween::TweenRepeat::Once,
                              std::function<void()> onComplete = {});
// Local Euler angles in degrees, eased per component from the values the engine reports.
engine::RoutineHandle RotateTo(engine::Transform& trans, engine::Vec3 target, float length, EasingTypes easingChoice,
                               bool unscaled = false, Tween::TweenRepeat repeat = Tween::TweenRepeat::Once,
                               std::function<void()> onComplete = {});

// Alpha and fill amount; the targets are not clamped here (the components clamp what they store).
engine::RoutineHandle FadeTo(engine::ui::CanvasGroup& cgroup, float target, float length, EasingTypes easingChoice,
                             bool unscaled = false, Tween::TweenRepeat repeat = Tween::TweenRepeat::Once,
                             std::function<void()> onComplete = {});
engine::RoutineHandle EaseFill(engine::ui::Image& image, float target, float length, EasingTypes easingChoice,
                               bool unscaled = false, Tween::TweenRepeat repeat = Tween::TweenRepeat::Once,
                               std::function<void()> onComplete = {});
// Minimum width and height, as (width, height).
engine::RoutineHandle EaseLayoutMinValues(engine::ui::LayoutElement& layout, engine::Vec2 target, float length,
                                          EasingTypes easingChoice, bool unscaled = false,
                                          Tween::TweenRepeat repeat = Tween::TweenRepeat::Once,
                                          std::function<void()> onComplete = {});
// The scroll view's normalised position (0 left or bottom, 1 right or top).
engine::RoutineHandle jump(engine::ui::ScrollRect& scrollRect, engine::Vec2 target, float length,
                           EasingTypes easingChoice, bool unscaled = false,
                           Tween::TweenRepeat repeat = Tween::TweenRepeat::Once, std::function<void()> onComplete = {});

// The elements from `start` up to, not including, `end`; a negative `end` counts from the back.
// Indices outside the array, or an end before the start, throw std::out_of_range.
template <class T>
std::vector<T> Slice(const std::vector<T>& source, int start, int end) {
  const int length = static_cast<int>(source.size());
  if (end < 0) end += length;
  if (start < 0 || end < start || end > length)
    throw std::out_of_range("Slice from " + std::to_string(start) + " to " + std::to_string(end) + " of " +
                            std::to_string(length) + " elements");
  return std::vector<T>(source.begin() + start, source.begin() + end);
}

}  // namespace DeziDUzadu::ExtensionMethods
