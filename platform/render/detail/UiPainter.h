// Draws the user interface: every graphic of the scene's canvases in drawing order, with its
// picture, fill, text or custom mesh, its mask's clip rectangle and its canvas groups' alpha.
#pragma once

#include <optional>

#include "platform/render/DrawList.h"
#include "platform/render/TextureStore.h"
#include "platform/render/detail/FontLibrary.h"
#include "platform/render/detail/GlyphAtlas.h"
#include "platform/render/detail/TextLayout.h"

namespace engine {

class Scene;
namespace ui {
struct DrawItem;
class Sprite;
class Text;
}  // namespace ui

class UiPainter {
 public:
  UiPainter(TextureStore& textures, FontLibrary& fonts, GlyphAtlas& atlas)
      : textures_(textures), fonts_(fonts), atlas_(atlas) {}

  // `screen` is what can be seen: texts lay out only the lines inside it.
  void paint(Scene& scene, DrawList& list, const Rect& screen);

  // The font that a text component names: the default family, or a font file by asset path.
  const Font& fontFor(const ui::Text& text);
  TextSettings settingsFor(const ui::Text& text, Color color);

 private:
  void paintItem(const ui::DrawItem& item, DrawList& list);
  TextureRegion spriteFor(const ui::Sprite& sprite);
  void setClip(const std::optional<Rect>& clip, DrawList& list);

  TextureStore& textures_;
  FontLibrary& fonts_;
  GlyphAtlas& atlas_;
  TextLayout layout_;  // reused by every text, so that a steady frame allocates nothing
  std::optional<Rect> clip_;
  bool clipped_ = false;
  Rect screen_;
};

}  // namespace engine
