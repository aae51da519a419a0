// Sizes that override (priority 1) what the other elements on the object report: min,
// preferred and flexible width and height, each -1 when not set; or takes the object out of
// its parent's layout altogether. Every change marks the layout for rebuilding.
#pragma once

#include "platform/scene/Describe.h"
#include "platform/ui/LayoutInterfaces.h"
#include "platform/ui/UiBehaviour.h"

namespace engine::ui {

class LayoutElement : public UiBehaviour, public ILayoutElement, public ILayoutIgnorer {
 public:
  static void describe(engine::scene::TypeBuilder<LayoutElement>& t);
  bool ignoreLayout() const override { return ignoreLayout_; }
  void setIgnoreLayout(bool ignore) { change(ignoreLayout_, ignore); }
  float minWidth() const override { return minWidth_; }
  void setMinWidth(float v) { change(minWidth_, v); }
  float minHeight() const override { return minHeight_; }
  void setMinHeight(float v) { change(minHeight_, v); }
  float preferredWidth() const override { return preferredWidth_; }
  void setPreferredWidth(float v) { change(preferredWidth_, v); }
  float preferredHeight() const override { return preferredHeight_; }
  void setPreferredHeight(float v) { change(preferredHeight_, v); }
  float flexibleWidth() const override { return flexibleWidth_; }
  void setFlexibleWidth(float v) { change(flexibleWidth_, v); }
  float flexibleHeight() const override { return flexibleHeight_; }
  void setFlexibleHeight(float v) { change(flexibleHeight_, v); }
  int layoutPriority() const override { return layoutPriority_; }
  void setLayoutPriority(int p) { change(layoutPriority_, p); }

  void onEnable() override { markDirty(); }
  void onDisable() override { markDirty(); }

 private:
  template <class T>
  void change(T& field, T value) {
    if (field == value) return;
    field = value;
    markDirty();
  }
  void markDirty();

  bool ignoreLayout_ = false;
  float minWidth_ = -1, minHeight_ = -1;
  float preferredWidth_ = -1, preferredHeight_ = -1;
  float flexibleWidth_ = -1, flexibleHeight_ = -1;
  int layoutPriority_ = 1;
};

}  // namespace engine::ui
