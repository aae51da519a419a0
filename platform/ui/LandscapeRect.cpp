/*
 * Switches a RectTransform between two placements as the screen turns. The scene's own values are
 * captured once on creation; after that, enabling and each late update compare the screen's
 * orientation with the one last applied, and a difference writes a whole placement.
 */
#include "platform/ui/LandscapeRect.h"

#include "platform/core/Engine.h"
#include "platform/core/RectTransform.h"
#include "platform/scene/Registry.h"

namespace engine::ui {

void LandscapeRect::onCreate() {
  UiBehaviour::onCreate();
  const RectTransform& r = *rectTransform();
  // Read before the first follow(), because place() overwrites these values on the object. The
  // order must match the members of Placement.
  upright_ = {r.anchorMin(), r.anchorMax(), r.anchoredPosition(), r.sizeDelta(), r.pivot(), r.localScale()};
}

void LandscapeRect::follow() {
  if (!Engine::exists() || !rectTransform()) return;
  const bool landscape = Engine::current().screen().landscape();
  // An empty optional equals neither true nor false, so the first call applies a placement
  // whichever way the screen stands.
  if (shownLandscape_ == landscape) return;
  shownLandscape_ = landscape;
  if (!landscape) return place(upright_);
  place({{anchors[0], anchors[1]}, {anchors[2], anchors[3]}, anchoredPosition, sizeDelta, pivot,
         {scale, scale, upright_.scale.z}});
}

void LandscapeRect::place(const Placement& p) {
  RectTransform& r = *rectTransform();
  r.setAnchors(p.anchorMin, p.anchorMax);
  r.setPivot(p.pivot);
  r.setAnchoredPosition(p.position);
  r.setSizeDelta(p.size);
  r.setLocalScale(p.scale);
}

}  // namespace engine::ui

using engine::ui::LandscapeRect;

void LandscapeRect::describe(engine::scene::TypeBuilder<LandscapeRect>& t) {
  t.field("anchors", &LandscapeRect::anchors);
  t.field("anchoredPosition", &LandscapeRect::anchoredPosition);
  t.field("sizeDelta", &LandscapeRect::sizeDelta);
  t.field("pivot", &LandscapeRect::pivot);
  t.field("scale", &LandscapeRect::scale);
}
