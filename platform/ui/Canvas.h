// The root of a user interface drawn in screen space. A root canvas's rectangle covers the
// screen: its world units are screen pixels, and its scale factor (set by a canvas scaler)
// makes one canvas unit that many pixels. Canvases draw by sorting order, then in hierarchy
// order; a nested canvas draws as part of its parent unless it overrides the sorting.
#pragma once

#include <vector>

#include "platform/core/Math.h"
#include "platform/scene/Describe.h"
#include "platform/ui/UiBehaviour.h"

namespace engine::ui {

class Canvas : public UiBehaviour {
 public:
  static void describe(engine::scene::TypeBuilder<Canvas>& t);
  Canvas() : UiBehaviour(UiRole::Canvas) {}

  int sortingOrder() const { return sortingOrder_; }
  void setSortingOrder(int order) { sortingOrder_ = order; }
  bool overrideSorting() const { return overrideSorting_; }
  void setOverrideSorting(bool override) { overrideSorting_ = override; }
  float scaleFactor() const { return scaleFactor_; }
  void setScaleFactor(float factor);

  // No canvas above it.
  [[nodiscard]] bool isRootCanvas() const;
  // A root, or a nested canvas with its own sorting order.
  bool sortsOnItsOwn() const { return overrideSorting_ || isRootCanvas(); }

  // Places a root canvas over the screen: centred, screen / scale factor units large, scaled
  // by the factor. A root canvas should be a scene root (its parents' placement is not undone).
  void fitScreen(Vec2 screenSize);

  void onEnable() override;
  void onDisable() override;

  // The scene's enabled canvases; a canvas leaves the list when disabled, which destruction
  // always does first.
  [[nodiscard]] static const std::vector<Canvas*>& all(Scene& scene);

 private:
  int sortingOrder_ = 0;
  bool overrideSorting_ = false;
  float scaleFactor_ = 1;
};

}  // namespace engine::ui
