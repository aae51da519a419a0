// Lets a 3D model take part in the 2D layout: scales the first mesh renderer on its object or
// below so that the mesh fills the element's rectangle by height, by width or by the better fit
// of both, optionally placing the mesh at an offset first. The mesh is measured as the main
// camera draws it (its projection on the screen); without a camera, by its world bounds. Whenever the rectangle's
// dimensions change it fits again, by default easing the scale with a tween.
//
//   {"type": "CanvasElement3D", "fitHeightOrWidth": "best", "offset": [0, 0, -50]}
#pragma once

#include <array>
#include <cstdint>

#include "platform/core/Camera.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/RectTransform.h"
#include "platform/core/Routine.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Describe.h"
#include "platform/ui/UiBehaviour.h"
#include "tween/Easing.h"

namespace DeziDUzadu {

class CanvasElement3D : public engine::ui::UiBehaviour {
 public:
  static void describe(engine::scene::TypeBuilder<CanvasElement3D>& t);
  // Scenes store these numbers, so the values never change.
  enum class Fit : std::int32_t { height = 0, width = 1, best = 2 };

  CanvasElement3D() { watchRectDimensions(); }

  bool autoUpdate = true;  // fit again when the rectangle's dimensions change

 private:
  bool centerMesh = true;  // place the mesh at offset before each fit
  engine::Vec3 offset{0, 0, 0};
  Fit fitHeightOrWidth = Fit::height;

 public:
  bool eased = true;  // ease the scale when the scene has a tween manager

 private:
  EasingTypes easing = EasingTypes::QuarticOut;
  float animationLength = 1;  // seconds of game time
  engine::RoutineHandle scaleRoutine;
  bool scaling = false;  // a scale tween of this element runs
  engine::Ref<engine::MeshRenderer> meshrenderer;

 public:
  engine::Ref<engine::Transform> meshtransform;

 private:
  engine::Ref<engine::RectTransform> rectangle;
  std::array<engine::Vec3, 4> cornersArray{};  // the rectangle's world corners, reused by every fit
  bool initialized = false;

 public:
  void onCreate() override;
  void onRectDimensionsChanged() override;

  // Finds the rectangle and the mesh and fits it; without a mesh renderer nothing happens, and a
  // later call (after a mesh was added) fits then.
  void initialize();
  void scaleMesh();
  // The factor that makes the mesh fill the rectangle in the chosen dimension; 1 when the sizes
  // give no finite factor. A Fit outside the three values throws std::out_of_range.
  float fittingScaleFactor();

  [[nodiscard]] bool isScaling() const { return scaling; }

 private:
  static constexpr int kPerspectiveCorrections = 5;

  // The scale's factor and the world move (with centerMesh, through a camera) of a fit.
  struct Fitting {
    float factor = 1;
    engine::Vec3 shift{0, 0, 0};
  };
  Fitting fitting();
  float chosenFactor(engine::Vec2 v) const;
  // Where the mesh is drawn once `fit` is applied.
  engine::Rect drawnMesh(const Fitting& fit) const;
  engine::Vec3 screenShift(const engine::Camera& camera, const Fitting& fit, engine::Vec3 onScreen) const;
  [[nodiscard]] engine::Bounds getBoundsForRectangle();
};

}  // namespace DeziDUzadu
