// RawImage's scene fields.
#include "platform/ui/RawImage.h"

#include "platform/scene/Registry.h"

using engine::ui::RawImage;

// Declares Graphic as the base and binds both names to getter and setter pairs.
void RawImage::describe(engine::scene::TypeBuilder<RawImage>& t) {
  t.base<engine::ui::Graphic>();
  t.property("texture", &RawImage::texture, &RawImage::setTexture);
  t.property("uvRect", &RawImage::uvRect, &RawImage::setUvRect);
}
