/*
 * Simulates short-lived sprite pieces on the CPU and draws them as quads of one mesh. Creation
 * seeds the random numbers and reserves the pool, emit appends pieces, and each update moves them
 * and removes the expired ones. Both mark the mesh dirty, and populateMesh turns whatever is alive
 * into quads at the next rebuild. Pieces stay in order of emission, which is what lets a full pool
 * drop its oldest from the front.
 */
#include "platform/ui/ParticleBurst.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/RectTransform.h"
#include "platform/scene/Registry.h"

namespace engine::ui {
namespace {

constexpr int kMostPieces = 4096;

}  // namespace

void ParticleBurst::onCreate() {
  MeshGraphic::onCreate();
  random_.setSeed(seed);
  // Clamped before the reserve, because a negative capacity cast to size_t would become a huge
  // request.
  capacity = std::clamp(capacity, 0, kMostPieces);
  particles_.reserve(static_cast<std::size_t>(capacity));
}

void ParticleBurst::emit(int pieces) {
  Vec2 centre = rectTransform() ? rectTransform()->rect().center() : Vec2{};
  // A full pool lets go of its oldest pieces, which are the faintest, all at once.
  const int size = static_cast<int>(particles_.size());
  // With capacity 64, 60 alive and 16 new, 60 + 16 - 64 = 12 go, leaving room for exactly 16.
  const int dropped = std::clamp(size + pieces - capacity, 0, size);
  particles_.erase(particles_.begin(), particles_.begin() + dropped);
  for (int i = 0; i < pieces; ++i) {
    if (static_cast<int>(particles_.size()) >= capacity) {
      // Reached with a capacity of 0, where there is no front element to erase.
      if (particles_.empty()) return;
      particles_.erase(particles_.begin());
    }
    // The defaults, 90 and 360, give angles from -90 to 270 degrees, a full circle.
    float angle = (direction + random_.range(-0.5f, 0.5f) * spread) * kDegToRad;
    float speed = random_.range(speedMin, speedMax);
    // Pieces start up to 8% into their life, so that one burst does not vanish in a single frame.
    particles_.push_back({centre, Vec2{std::cos(angle), std::sin(angle)} * speed, random_.range(0.0f, 0.08f) * lifetime});
  }
  setMeshDirty();
}

void ParticleBurst::onUpdate() {
  if (particles_.empty()) return;
  float dt = Time::deltaTime();
  for (Particle& p : particles_) {
    p.age += dt;
    p.velocity.y -= gravity * dt;
    p.position += p.velocity * dt;
  }
  std::erase_if(particles_, [this](const Particle& p) { return p.age >= lifetime; });
  // Also runs when the last piece has just expired, so the mesh is rebuilt empty before later
  // updates return early.
  setMeshDirty();
}

void ParticleBurst::populateMesh(UIMesh& mesh) {
  mesh.sprite = sprite;
  for (const Particle& p : particles_) {
    // A lifetime of 0 or less counts as fully aged, which avoids the division.
    float t = lifetime > 0 ? std::clamp(p.age / lifetime, 0.0f, 1.0f) : 1;
    float half = lerp(startSize, endSize, t) * 0.5f;
    if (half <= 0) continue;
    mesh.addQuad({p.position.x - half, p.position.y - half, half * 2, half * 2}, lerp(startColor, endColor, t));
  }
}

}  // namespace engine::ui

using engine::ui::ParticleBurst;

void ParticleBurst::describe(engine::scene::TypeBuilder<ParticleBurst>& t) {
  t.base<engine::ui::Graphic>();
  t.field("sprite", &ParticleBurst::sprite);
  t.field("count", &ParticleBurst::count);
  t.field("capacity", &ParticleBurst::capacity);
  t.field("direction", &ParticleBurst::direction);
  t.field("spread", &ParticleBurst::spread);
  t.field("speedMin", &ParticleBurst::speedMin);
  t.field("speedMax", &ParticleBurst::speedMax);
  t.field("gravity", &ParticleBurst::gravity);
  t.field("lifetime", &ParticleBurst::lifetime);
  t.field("startSize", &ParticleBurst::startSize);
  t.field("endSize", &ParticleBurst::endSize);
  t.field("startColor", &ParticleBurst::startColor);
  t.field("endColor", &ParticleBurst::endColor);
  t.field("seed", &ParticleBurst::seed);
  // The cast picks the overload without arguments.
  t.method("Emit", static_cast<void (ParticleBurst::*)()>(&ParticleBurst::emit));  // the burst of `count`
}
