// The user-interface properties that clips animate: a canvas group's alpha, a graphic's colour
// channels and an image's fill amount.
#include "platform/anim/AnimatedProperty.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"

namespace engine {
namespace {

using ui::CanvasGroup;
using ui::Graphic;
using ui::Image;

[[maybe_unused]] const bool userInterfaceProperties = [] {
  registerAnimatedProperty(floatProperty<CanvasGroup, &CanvasGroup::alpha, &CanvasGroup::setAlpha>("alpha"));
  registerAnimatedProperty(channelProperty<Graphic, Color, &Graphic::color, &Graphic::setColor, &Color::r>("color.r"));
  registerAnimatedProperty(channelProperty<Graphic, Color, &Graphic::color, &Graphic::setColor, &Color::g>("color.g"));
  registerAnimatedProperty(channelProperty<Graphic, Color, &Graphic::color, &Graphic::setColor, &Color::b>("color.b"));
  registerAnimatedProperty(channelProperty<Graphic, Color, &Graphic::color, &Graphic::setColor, &Color::a>("color.a"));
  registerAnimatedProperty(floatProperty<Image, &Image::fillAmount, &Image::setFillAmount>("fillAmount"));
  return true;
}();

}  // namespace
}  // namespace engine
