// A list element that grows while it is selected: it switches the minimum width and height of
// the layout element on its object between two sizes, and the surrounding layout makes room.
// Variants animate the switch instead (AnimatorExpandableListElement, EasedExpandableListElement).
#pragma once

#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/scene/Describe.h"
#include "platform/ui/LayoutElement.h"
#include "ui/lists/ListElement.h"

namespace DeziDUzadu {

class ExpandableListElement : public ListElement {
 protected:
  engine::Ref<engine::ui::LayoutElement> layout;  // found at creation
  bool startExpanded = false;
  engine::Vec2 contractedSize;  // minimum (width, height)
  engine::Vec2 expandedSize;

 public:
  static void describe(engine::scene::TypeBuilder<ExpandableListElement>& t);
  // Finds the layout element and shows the initial state, through the variant's expand or contract.
  void onCreate() override;
  void ElementSelected(engine::ui::BaseEventData& eventData) override;
  void onDeselect(engine::ui::BaseEventData& eventData) override;

 protected:
  virtual void expand();
  virtual void contract();
  // The layout element to resize; when there is none, nullptr and a log line.
  engine::ui::LayoutElement* resizedLayout() const;

 private:
  // Height first, then width.
  void showSize(engine::Vec2 size);
};

}  // namespace DeziDUzadu
