#include "ui/text/TextFit.h"

#include <algorithm>
#include <cmath>

#include "platform/core/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Mask.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextMeasurer.h"

namespace DeziDUzadu {
namespace {

using engine::Rect;
using engine::ui::Text;
using engine::ui::TextAnchor;

Rect worldRect(const engine::RectTransform& r) {
  const auto corners = r.worldCorners();
  return {corners[0].x, corners[0].y, corners[2].x - corners[0].x, corners[2].y - corners[0].y};
}

std::string pathOf(const engine::SceneObject& o) {
  return o.parent() ? pathOf(*o.parent()) + "/" + o.name() : o.name();
}

// The lines as laid out in the text's world rectangle: aligned within it, and as large as the
// measurer makes them (a scale on the way applies to both alike).
Rect laidOut(const Text& text, const Rect& area) {
  const engine::RectTransform& r = *text.rectTransform();
  const engine::Vec2 size = engine::ui::textMeasurer().preferredSize(text, text.wraps() ? r.rect().width : 0);
  const float scaleX = r.rect().width != 0 ? area.width / r.rect().width : 1;
  const float scaleY = r.rect().height != 0 ? area.height / r.rect().height : 1;
  const float width = size.x * scaleX, height = size.y * scaleY;
  const int anchor = static_cast<int>(text.alignment());
  const int column = anchor % 3, row = anchor / 3;  // left, centre, right; upper, middle, lower
  const float x = column == 0 ? area.x : column == 1 ? area.center().x - width / 2 : area.xMax() - width;
  const float y = row == 0 ? area.yMax() - height : row == 1 ? area.center().y - height / 2 : area.y;
  return {x, y, width, height};
}

// How far `lines` reach past `area` across and down (or up), in pixels.
float acrossBeyond(const Rect& lines, const Rect& area) {
  return std::max(area.x - lines.x, lines.xMax() - area.xMax());
}
float downBeyond(const Rect& lines, const Rect& area) {
  return std::max(area.y - lines.y, lines.yMax() - area.yMax());
}

// A typed value longer than its field runs on under the field's mask: the field's to show, sliding it.
bool typedIntoAField(const Text& text) {
  const engine::SceneObject* field = text.object().parent();
  const engine::ui::InputField* input = field ? field->getComponent<engine::ui::InputField>() : nullptr;
  return input && input->textComponent().get() == &text;
}

// A picture that draws nothing (a pointer's target) is no card.
bool isCard(const engine::SceneObject& o) {
  const engine::ui::Image* picture = o.getComponent<engine::ui::Image>();
  return (picture && picture->color().a > 0) || o.getComponent<engine::ui::Mask>() ||
         o.getComponent<engine::ui::RectMask2D>();
}

// The font's size on the screen.
float fontSize(const Text& text, const Rect& area) {
  const float width = text.rectTransform()->rect().width;
  return static_cast<float>(text.fontSize()) * (width != 0 ? std::abs(area.width / width) : 1);
}

const engine::SceneObject* nearestCard(const engine::SceneObject& o) {
  for (const engine::SceneObject* above = o.parent(); above; above = above->parent())
    if (above->rectTransform() && isCard(*above)) return above;
  return nullptr;
}

std::string pixels(float amount) { return std::to_string(static_cast<int>(std::ceil(amount))) + " px"; }

}  // namespace

engine::Rect laidOutLines(const Text& text) { return laidOut(text, worldRect(*text.rectTransform())); }

std::vector<TextOverflow> overflowingTexts(const engine::Scene& scene, float tolerance, float padding) {
  std::vector<Text*> texts;
  scene.findObjectsByType<Text>(texts);
  std::vector<TextOverflow> found;
  for (const Text* text : texts) {
    if (!text->enabled() || !text->object().activeInHierarchy() || text->text().empty() || !text->rectTransform() ||
        typedIntoAField(*text))
      continue;
    const Rect area = worldRect(*text->rectTransform());
    const Rect lines = laidOut(*text, area);
    std::string problem;
    if (text->wraps() && acrossBeyond(lines, area) > tolerance)
      problem = "its lines stand " + pixels(acrossBeyond(lines, area)) + " out of its rectangle across";
    else if (text->verticalOverflow() == engine::ui::VerticalWrapMode::Truncate && downBeyond(lines, area) > tolerance)
      problem = "its lines need " + pixels(lines.height - area.height) + " more than its rectangle's height (lines are lost)";
    else if (const engine::SceneObject* card = nearestCard(text->object())) {
      const Rect cardArea = worldRect(*card->rectTransform());
      // Wholly outside a mask it is hidden, not spilling: an entry's details while it is contracted.
      const bool masks = card->getComponent<engine::ui::Mask>() || card->getComponent<engine::ui::RectMask2D>();
      if (masks && !cardArea.overlaps(area)) continue;
      const float beyond = std::max(acrossBeyond(lines, cardArea), downBeyond(lines, cardArea));
      if (beyond > tolerance) problem = "its lines stand " + pixels(beyond) + " out of '" + card->name() + "'";
      else if (const float room = padding * fontSize(*text, area); beyond + room > tolerance)
        problem = "its lines come within " + pixels(-beyond) + " of the edge of '" + card->name() + "'";
    }
    if (!problem.empty()) found.push_back({pathOf(text->object()), problem});
  }
  return found;
}

}  // namespace DeziDUzadu
