// Settings for a whole subtree: its alpha (multiplied down the tree), whether its controls take
// input and whether it stops pointer rays (both inherited: any group above saying no wins),
// unless a group ignores the groups above it.
#pragma once

#include "platform/scene/Describe.h"
#include "platform/ui/UiBehaviour.h"

namespace engine::ui {

// Told when a group above may have changed whether it can be used (selectables re-tint).
class ICanvasGroupListener {
 public:
  virtual ~ICanvasGroupListener() = default;
  virtual void onCanvasGroupChanged() = 0;
};

class CanvasGroup : public UiBehaviour {
 public:
  static void describe(engine::scene::TypeBuilder<CanvasGroup>& t);
  CanvasGroup() : UiBehaviour(UiRole::CanvasGroup) {}

  float alpha() const { return alpha_; }
  void setAlpha(float alpha) { alpha_ = clamp01(alpha); }
  bool interactable() const { return interactable_; }
  void setInteractable(bool interactable);
  bool blocksRaycasts() const { return blocksRaycasts_; }
  void setBlocksRaycasts(bool blocks) { blocksRaycasts_ = blocks; }
  bool ignoreParentGroups() const { return ignoreParentGroups_; }
  void setIgnoreParentGroups(bool ignore);

  void onEnable() override { notifyBelow(); }
  void onDisable() override { notifyBelow(); }

  // Whether the live groups on `object` and above let its controls take input.
  [[nodiscard]] static bool allowsInteraction(const SceneObject& object);

 private:
  void notifyBelow();

  float alpha_ = 1;
  bool interactable_ = true;
  bool blocksRaycasts_ = true;
  bool ignoreParentGroups_ = false;
};

}  // namespace engine::ui
