/*
 * Turns a scene's user interface into triangles in a DrawList. paint() resets the clip state and
 * walks the graphics in draw order; paintItem() works out colour, clip and transform for each one,
 * then picks the shape by the graphic's concrete type. Sprites come through the texture store, and
 * text goes through one reused layout and the glyph atlas. The current clip and screen are
 * members, so they carry from item to item within one paint().
 */
#include "platform/render/detail/UiPainter.h"

#include "platform/core/RectTransform.h"
#include "platform/core/SceneObject.h"
#include "platform/render/detail/Affine2.h"
#include "platform/render/detail/Shapes.h"
#include "platform/ui/GraphicWalk.h"
#include "platform/ui/Image.h"
#include "platform/ui/MeshGraphic.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"

namespace engine {
namespace {

Rect localRect(const ui::Graphic& g) {
  const RectTransform* r = g.rectTransform();
  return r ? r->rect() : Rect{};
}

// Fill origins as scenes number them: horizontal 0 left, 1 right; vertical 0 bottom, 1 top;
// radial 0 bottom, 1 right, 2 top, 3 left.
FillOrigin linearOrigin(ui::Image::FillMethod method, int origin) {
  if (method == ui::Image::FillMethod::Horizontal) return origin == 1 ? FillOrigin::right : FillOrigin::left;
  return origin == 1 ? FillOrigin::top : FillOrigin::bottom;
}
// Numbers outside 1 to 3, including 0, mean bottom.
FillOrigin radialOrigin(int origin) {
  switch (origin) {
    case 1: return FillOrigin::right;
    case 2: return FillOrigin::top;
    case 3: return FillOrigin::left;
    default: return FillOrigin::bottom;
  }
}

}  // namespace

// Runs for each painted sprite; the store remembers paths, so after the first time this is a
// lookup. Borders are kept by the sprite, not the store, and are added here.
TextureRegion UiPainter::spriteFor(const ui::Sprite& sprite) {
  TextureRegion s = textures_.sprite(textures_.load(sprite.path()));
  const ui::SpriteBorder& b = sprite.border();
  s.border = {b.left, b.bottom, b.right, b.top};
  return s;
}

const Font& UiPainter::fontFor(const ui::Text& text) {
  if (text.font().empty() || text.font() == "DejaVuSans") return fonts_.defaultFont();
  return fonts_.namedByScene(text.font());
}

TextSettings UiPainter::settingsFor(const ui::Text& text, Color color) {
  TextSettings s;
  s.font = &fontFor(text);
  s.size = static_cast<float>(text.fontSize());
  s.color = color;
  // Carried over by number, so both enums must agree: TextLayout takes the row from the value
  // divided by 3 and the column from the remainder.
  s.alignment = static_cast<TextAlignment>(static_cast<int>(text.alignment()));
  s.wrap = text.wraps();
  s.lineSpacing = text.lineSpacing();
  s.richText = text.richText();
  s.bold = text.bold();
  s.italic = text.italic();
  return s;
}

// Keeps at most one clip of its own on the list: the old one is popped before the new one is
// pushed, and consecutive items with the same clip share it. clipped_ tells "nothing set yet" from
// "set to no clip", as clip_ is empty in both cases.
void UiPainter::setClip(const std::optional<Rect>& clip, DrawList& list) {
  if (clipped_ && clip_ == clip) return;
  if (clipped_ && clip_) list.popClip();
  clip_ = clip;
  clipped_ = true;
  if (clip) list.pushClip(*clip);
}

void UiPainter::paintItem(const ui::DrawItem& item, DrawList& list) {
  Color color = item.graphic.displayedColor();
  color.a *= item.alpha;
  // Fully faded graphics leave before setClip(), so they cause no clip change.
  if (color.a <= 0) return;
  setClip(item.clip, list);
  Affine2 transform = Affine2::fromMat4(item.localToScreen);
  Rect rect = localRect(item.graphic);

  if (auto* image = dynamic_cast<ui::Image*>(&item.graphic)) {
    TextureRegion sprite = image->sprite() ? spriteFor(image->sprite()) : TextureRegion{};
    switch (image->type()) {
      case ui::Image::Type::Simple:
        // Without a sprite the region is the white texture with a nominal 1 by 1 size, which is no
        // aspect to preserve.
        addSprite(list, rect, transform, color, sprite, image->preserveAspect() && image->sprite());
        break;
      case ui::Image::Type::Sliced:
        if (image->sprite() && image->sprite().hasBorder()) addSlicedSprite(list, rect, transform, color, sprite);
        else addSprite(list, rect, transform, color, sprite);
        break;
      case ui::Image::Type::Filled:
        if (image->fillMethod() == ui::Image::FillMethod::Radial360)
          addRadialFill(list, rect, transform, color, sprite, radialOrigin(image->fillOrigin()), image->fillClockwise(),
                        image->fillAmount());
        else
          addLinearFill(list, rect, transform, color, sprite, linearOrigin(image->fillMethod(), image->fillOrigin()),
                        image->fillAmount());
        break;
    }
  } else if (auto* text = dynamic_cast<ui::Text*>(&item.graphic)) {
    // The visible area is known in screen space but lines are laid out in local space, so the
    // transform must be undone. One that flattens the plane has no inverse, and its text is
    // skipped.
    std::optional<Affine2> toLocal = transform.inverse();
    if (text->text().empty() || !toLocal) return;
    Rect seen = item.clip ? item.clip->intersect(screen_) : screen_;
    // Under rotation boundsOf() gives the upright rectangle around the visible area, so a few
    // unseen lines may be kept but no visible area is left out.
    layout_.buildVisible(text->text(), settingsFor(*text, color), rect, toLocal->boundsOf(seen));
    layout_.draw(list, transform, atlas_);
  } else if (auto* raw = dynamic_cast<ui::RawImage*>(&item.graphic)) {
    TextureRegion sprite = raw->texture() ? spriteFor(raw->texture()) : TextureRegion{};
    sprite.uv = raw->uvRect();
    addSprite(list, rect, transform, color, sprite);
  } else if (auto* custom = dynamic_cast<ui::MeshGraphic*>(&item.graphic)) {
    const ui::UIMesh& mesh = custom->mesh();
    TextureId texture = mesh.sprite ? textures_.load(mesh.sprite.path()) : kWhiteTexture;
    // Mesh indices count from the mesh's own first vertex, so they are shifted by what the list
    // already holds: with 40 vertices present, index 2 becomes 42. This must be read before the
    // vertices are added.
    std::uint32_t base = static_cast<std::uint32_t>(list.vertices().size());
    for (const ui::UIVertex& v : mesh.vertices)
      list.addVertex(transform.transformPoint(v.position), v.uv, v.color * color);
    // One or two indices left over after the last full triangle are ignored.
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3)
      list.addTriangle(texture, base + mesh.indices[i], base + mesh.indices[i + 1], base + mesh.indices[i + 2]);
  }
}

void UiPainter::paint(Scene& scene, DrawList& list, const Rect& screen) {
  screen_ = screen;
  clip_.reset();
  clipped_ = false;
  ui::forEachGraphicInDrawOrder(scene, [&](const ui::DrawItem& item) { paintItem(item, list); });
  // Leaves the list without the painter's last clip, so later drawing is not cut by it.
  if (clipped_ && clip_) list.popClip();
}

}  // namespace engine
