/*
 * Draws an easing curve as a mesh: two faint guides at the heights of its first and last values,
 * then a strip of quads along its samples. The setters keep the inputs within range and mark the
 * mesh dirty; populateMesh computes everything else afresh from the current rectangle.
 */
#include "examples/CurvePlot.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "platform/core/Log.h"
#include "platform/core/RectTransform.h"
#include "platform/core/SceneObject.h"
#include "platform/scene/Registry.h"

namespace DeziDUzadu {
namespace {

constexpr float kCurveGuideWidth = 2;
const engine::Color kCurveGuideColour{1, 1, 1, 0.22f};

// A faint line across the plot at height `y`.
void addCurveGuide(engine::ui::UIMesh& mesh, float left, float right, float y) {
  mesh.addQuad({left, y - kCurveGuideWidth / 2, right - left, kCurveGuideWidth}, kCurveGuideColour);
}

}  // namespace

void CurvePlot::describe(engine::scene::TypeBuilder<CurvePlot>& t) {
  t.base<engine::ui::MeshGraphic>();
  t.property("easing", &CurvePlot::easing, &CurvePlot::setEasing);
  t.property("lineWidth", &CurvePlot::lineWidth, &CurvePlot::setLineWidth);
  t.property("samples", &CurvePlot::samples, &CurvePlot::setSamples);
}

void CurvePlot::setEasing(EasingTypes easing) {
  try {
    // The curve is fetched before easing_ changes, so an unknown number leaves the old pair in
    // place and the mesh unmarked.
    curve_ = Easing::Function(easing);
  } catch (const std::out_of_range&) {
    engine::log("CurvePlot on '" + object().name() + "': no easing curve has the number " +
                std::to_string(static_cast<int>(easing)));
    return;
  }
  easing_ = easing;
  setMeshDirty();
}

void CurvePlot::setLineWidth(float width) {
  lineWidth_ = std::max(width, 0.0f);
  setMeshDirty();
}

void CurvePlot::setSamples(int samples) {
  // At least two samples keep the last index at 1 or more, and populateMesh divides by it.
  samples_ = std::max(samples, 2);
  setMeshDirty();
}

void CurvePlot::populateMesh(engine::ui::UIMesh& mesh) {
  const engine::RectTransform* r = rectTransform();
  if (!r) return;
  const engine::Rect area = r->rect();
  const float pad = lineWidth_;
  const float width = std::max(area.width - 2 * pad, 0.0f), height = std::max(area.height - 2 * pad, 0.0f);
  const int last = samples_ - 1;
  auto valueAt = [&](int i) { return curve_(0, 1, static_cast<float>(i) / static_cast<float>(last)); };

  // The value range: always 0 to 1, widened for curves that overshoot.
  float low = 0, high = 1;
  // Since low starts at 0 and high at 1, their difference is at least 1 and safe to divide by. A
  // curve peaking at 1.25 puts the value 1 at 0.8 of the height.
  for (int i = 0; i <= last; ++i) {
    low = std::min(low, valueAt(i));
    high = std::max(high, valueAt(i));
  }
  auto point = [&](int i) {
    return engine::Vec2{area.x + pad + width * static_cast<float>(i) / static_cast<float>(last),
                area.y + pad + height * (valueAt(i) - low) / (high - low)};
  };
  addCurveGuide(mesh, area.x + pad, area.xMax() - pad, point(0).y);
  addCurveGuide(mesh, area.x + pad, area.xMax() - pad, point(last).y);

  // A strip along the curve, each point widened across the direction of the curve there.
  const engine::Color white = engine::Color::white();
  // The guides are already in the mesh, so the strip's indices must start after their vertices.
  const std::uint32_t first = static_cast<std::uint32_t>(mesh.vertices.size());
  for (int i = 0; i <= last; ++i) {
    // Direction comes from the two neighbouring points; at either end the clamped index makes the
    // point itself stand in for the missing one.
    engine::Vec2 along = (point(std::min(i + 1, last)) - point(std::max(i - 1, 0))).normalized();
    engine::Vec2 across = engine::Vec2{-along.y, along.x} * (lineWidth_ / 2);
    mesh.addVertex(point(i) + across, white);
    mesh.addVertex(point(i) - across, white);
  }
  for (std::uint32_t i = 0; i < static_cast<std::uint32_t>(last); ++i) {
    // Sample i owns vertices a and a + 1, sample i + 1 the next two. With first = 8, i = 1 gives
    // triangles 10, 11, 13 and 13, 12, 10.
    const std::uint32_t a = first + 2 * i;
    mesh.addTriangle(a, a + 1, a + 3);
    mesh.addTriangle(a + 3, a + 2, a);
  }
}

}  // namespace DeziDUzadu
