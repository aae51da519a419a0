// Image: sprite, slicing and fill settings, and its preferred size.
#include "platform/ui/Image.h"

#include <algorithm>

#include "platform/scene/Registry.h"

namespace engine::ui {

// Keeps an image's drawing settings and reports the preferred size that the layout reads. That
// size depends only on the sprite and on whether the type is Sliced, so setSprite and setType mark
// the layout dirty, and an equal value returns early to avoid a needless rebuild.
void Image::setSprite(Sprite sprite) {
  if (sprite == sprite_) return;
  sprite_ = std::move(sprite);
  setLayoutDirty();
}

void Image::setType(Type type) {
  if (type == type_) return;
  type_ = type;
  setLayoutDirty();
}

void Image::setFillOrigin(int origin) {
  // The range follows the fill method set at this moment: an origin of 3 is kept for Radial360 but
  // becomes 1 for Horizontal.
  int last = fillMethod_ == FillMethod::Radial360 ? 3 : 1;
  fillOrigin_ = std::clamp(origin, 0, last);
}

// A sliced picture needs only its borders; the rest stretches.
float Image::preferredWidth() const {
  // An image without a sprite asks the layout for no room.
  if (!sprite_) return 0;
  return type_ == Type::Sliced ? sprite_.border().size().x : sprite_.pixelSize().x;
}

float Image::preferredHeight() const {
  if (!sprite_) return 0;
  return type_ == Type::Sliced ? sprite_.border().size().y : sprite_.pixelSize().y;
}

}  // namespace engine::ui

using engine::ui::Image;

void Image::describe(engine::scene::TypeBuilder<Image>& t) {
  // The numbers must match the order of the enumerators in the header.
  engine::scene::registerEnum<Image::Type>("Image.Type", {{"Simple", 0}, {"Sliced", 1}, {"Filled", 2}});
  engine::scene::registerEnum<Image::FillMethod>("Image.FillMethod",
                                                 {{"Horizontal", 0}, {"Vertical", 1}, {"Radial360", 2}});
  t.base<engine::ui::Graphic>();
  t.property("sprite", &Image::sprite, &Image::setSprite);
  t.property("imageType", &Image::type, &Image::setType);  // "type" names the component in scene files
  t.property("preserveAspect", &Image::preserveAspect, &Image::setPreserveAspect);
  t.property("fillMethod", &Image::fillMethod, &Image::setFillMethod);
  t.property("fillOrigin", &Image::fillOrigin, &Image::setFillOrigin);
  t.property("fillClockwise", &Image::fillClockwise, &Image::setFillClockwise);
  t.property("fillAmount", &Image::fillAmount, &Image::setFillAmount);
}
