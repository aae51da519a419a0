// Finds the trigger contacts between live 2D colliders, once per frame in the physics phase, and
// tells both objects' live components of every contact that began (ITriggerHandler2D) or ended
// (ITriggerExitHandler2D) since the previous step.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/physics2d/Collider2D.h"

namespace engine {

class BroadPhase2D;
class Engine;

// One per engine, in its context; it steps the colliders of the engine's active scene.
class PhysicsWorld2D {
 public:
  explicit PhysicsWorld2D(Engine& engine);
  ~PhysicsWorld2D();
  void step();
  // Pairs of colliders overlapping at the end of the last step.
  std::size_t contactCount() const { return previous_.size(); }

 private:
  struct Body {
    Collider2D* collider;
    Shape2D shape;
    Vec2 motion;  // since the previous step
  };
  struct Contact {
    std::int64_t first, second;  // collider instance ids, first < second
    Ref<Collider2D> a, b;
    bool overlapsAtEnd;  // otherwise they only met on the way
    bool operator<(const Contact& o) const { return first != o.first ? first < o.first : second < o.second; }
  };

  void gatherBodies();
  void findTouching();
  void compareWithPrevious();
  void deliver();

  Engine& engine_;
  std::vector<Body> bodies_;
  std::vector<Rect> bounds_;  // of each body's whole path through the step
  std::unique_ptr<BroadPhase2D> broadPhase_;
  std::vector<Contact> touching_, current_, begun_, ended_;
  std::vector<Contact> previous_;  // overlapping at the end of the last step
};

// The physics world of `engine`, made on first use; it steps every frame from then on.
PhysicsWorld2D& installPhysics2D(Engine& engine);

}  // namespace engine
