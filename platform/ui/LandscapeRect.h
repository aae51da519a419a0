// Gives its object another rectangle on a landscape screen (wider than high), so that a layout
// drawn for an upright phone can use the width of a turned one or of a desktop window: anchors,
// anchored position, size, pivot (as a scene file gives a rectangle) and a uniform scale. The
// scene's own rectangle is kept, and comes back when the screen stands upright again. Either is
// applied only when the screen turns, so what moves the object meanwhile (a pager, a drag) is
// left alone.
//
//   {"type": "LandscapeRect", "anchors": [0, 0, 0.5, 1], "anchoredPosition": [0, -15],
//    "sizeDelta": [-80, -410], "pivot": [0.5, 0.5]}
#pragma once

#include <array>
#include <optional>

#include "platform/core/Math.h"
#include "platform/scene/Describe.h"
#include "platform/ui/UiBehaviour.h"

namespace engine::ui {

class LandscapeRect : public UiBehaviour {
 public:
  static void describe(engine::scene::TypeBuilder<LandscapeRect>& t);
  std::array<float, 4> anchors{0.5f, 0.5f, 0.5f, 0.5f};  // min x, min y, max x, max y
  Vec2 anchoredPosition{0, 0};
  Vec2 sizeDelta{100, 100};
  Vec2 pivot{0.5f, 0.5f};
  float scale = 1;

  void onCreate() override;
  void onEnable() override { follow(); }
  // Before the layout phase, which lays out the children in the new rectangle.
  void onLateUpdate() override { follow(); }

 private:
  struct Placement {
    Vec2 anchorMin, anchorMax, position, size, pivot;
    Vec3 scale;
  };
  void follow();
  void place(const Placement& p);

  Placement upright_{};
  std::optional<bool> shownLandscape_;  // which of the two the object has; none before the first
};

}  // namespace engine::ui
