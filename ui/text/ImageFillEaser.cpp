/*
 * Runs one fill tween at a time on an image, with fillRoutine holding the handle by which the next
 * request stops it.
 */
#include "ui/text/ImageFillEaser.h"

#include "platform/core/Log.h"
#include "platform/core/Math.h"
#include "platform/core/SceneObject.h"
#include "platform/scene/Registry.h"
#include "tween/Shortcuts.h"
#include "tween/TweenManager.h"

namespace DeziDUzadu {

void ImageFillEaser::animateFill(float target, float animationLength) {
  target = engine::clamp01(target);
  // Comes before the image check, so a request stops the earlier tween even when no image is set
  // to start another.
  if (fillRoutine) TweenManager::instance().stopTween(fillRoutine);
  if (!image) {
    engine::log("ImageFillEaser on '" + object().name() + "': no image set, so nothing fills");
    return;
  }
  fillRoutine = ExtensionMethods::EaseFill(*image, target, animationLength, easing);
}

void ImageFillEaser::describe(engine::scene::TypeBuilder<ImageFillEaser>& t) {
  t.field("image", &ImageFillEaser::image);
  t.field("easing", &ImageFillEaser::easing);
}

}  // namespace DeziDUzadu
