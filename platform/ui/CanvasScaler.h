// Scales a root canvas with the screen: designed for a reference resolution, it matches the
// screen's width, its height, or a blend of both (0 = width, 1 = height), blended in log2 space
// so that a screen twice as wide and half as high scales by 1 at the middle setting. Expand
// instead scales so that the reference fits whole (the canvas grows along one side to the
// screen's shape); Shrink so that it covers the screen. A design with a layout of its own for
// screens wider than high gives that layout's reference too.
#pragma once

#include "platform/core/Math.h"
#include "platform/scene/Describe.h"
#include "platform/ui/UiBehaviour.h"

namespace engine::ui {

enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

class CanvasScaler : public UiBehaviour {
 public:
  static void describe(engine::scene::TypeBuilder<CanvasScaler>& t);
  Vec2 referenceResolution() const { return referenceResolution_; }
  void setReferenceResolution(Vec2 resolution);
  float matchWidthOrHeight() const { return match_; }
  void setMatchWidthOrHeight(float match);
  ScreenMatchMode screenMatchMode() const { return mode_; }
  void setScreenMatchMode(ScreenMatchMode mode);
  // On a screen wider than high, when set (else the one reference serves every shape).
  Vec2 landscapeReferenceResolution() const { return landscapeReference_; }
  void setLandscapeReferenceResolution(Vec2 resolution);

  float scaleFor(Vec2 screenSize) const;
  // Gives the canvas on this object the scale for the current screen.
  void apply();

  void onEnable() override { apply(); }

 private:
  Vec2 referenceFor(Vec2 screenSize) const;

  Vec2 referenceResolution_{1080, 1920};
  Vec2 landscapeReference_{0, 0};
  float match_ = 0;
  ScreenMatchMode mode_ = ScreenMatchMode::MatchWidthOrHeight;
};

}  // namespace engine::ui
