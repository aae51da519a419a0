#include "platform/render/detail/StarField.h"

#include <cmath>

#include "platform/render/detail/Affine2.h"
#include "platform/render/detail/Shapes.h"

namespace engine {
namespace {

// splitmix64: tiny, and the same numbers on every platform (unlike std distributions).
class SeededNumbers {
 public:
  explicit SeededNumbers(std::uint64_t seed) : state_(seed) {}
  float next01() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    return static_cast<float>(z >> 40) / static_cast<float>(1ull << 24);
  }

 private:
  std::uint64_t state_;
};

}  // namespace

StarField::StarField(std::uint32_t seed, int count) {
  SeededNumbers numbers(seed);
  stars_.reserve(count > 0 ? static_cast<std::size_t>(count) : 0);
  for (int i = 0; i < count; ++i) {
    // Uniform on the sphere: uniform height, uniform angle around.
    float z = numbers.next01() * 2 - 1, angle = numbers.next01() * 2 * kPi;
    float ring = std::sqrt(std::max(0.0f, 1 - z * z));
    float brightness = 0.3f + 0.7f * numbers.next01() * numbers.next01();  // most stars faint
    stars_.push_back({{ring * std::cos(angle), ring * std::sin(angle), z}, 1 + 2 * brightness, brightness});
  }
}

void StarField::draw(DrawList& list, const CameraView& camera) const {
  // Stars sit just inside the far plane, far enough that moving the camera never reaches them.
  float distance = camera.farPlane * 0.99f;
  for (const Star& star : stars_) {
    Vec3 screen = camera.worldToScreen(camera.position + star.direction * distance);
    if (!camera.inDepthRange(screen.z)) continue;
    Rect square{screen.x - star.size * 0.5f, screen.y - star.size * 0.5f, star.size, star.size};
    if (!Rect{0, 0, camera.screenSize.x, camera.screenSize.y}.overlaps(square)) continue;
    addSprite(list, square, {}, Color::white().withAlpha(star.brightness), TextureRegion{});
  }
}

}  // namespace engine
