// Sizes its own rectangle from the layout sizes of its object (a text, an image, a layout
// group): along each axis not at all, to the min size, or to the preferred size. It fits again
// when its rectangle is resized from outside (a text's height follows its width).
#pragma once

#include "platform/scene/Describe.h"
#include "platform/ui/LayoutInterfaces.h"
#include "platform/ui/UiBehaviour.h"

namespace engine::ui {

class ContentSizeFitter : public UiBehaviour, public ILayoutSelfController {
 public:
  static void describe(engine::scene::TypeBuilder<ContentSizeFitter>& t);
  enum class FitMode { Unconstrained, MinSize, PreferredSize };

  ContentSizeFitter() { watchRectDimensions(); }

  FitMode horizontalFit() const { return fit_[0]; }
  void setHorizontalFit(FitMode mode) { change(0, mode); }
  FitMode verticalFit() const { return fit_[1]; }
  void setVerticalFit(FitMode mode) { change(1, mode); }

  void setLayoutHorizontal() override { fit(0); }
  void setLayoutVertical() override { fit(1); }

  void onEnable() override { markDirty(); }
  void onDisable() override { markDirty(); }
  void onRectDimensionsChanged() override { markDirty(); }

 private:
  void change(int axis, FitMode mode);
  void fit(int axis);
  void markDirty();

  FitMode fit_[2] = {FitMode::Unconstrained, FitMode::Unconstrained};
};

}  // namespace engine::ui
