#include "platform/physics2d/PhysicsWorld2D.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <iterator>
#include <string>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/physics2d/TriggerHandler2D.h"
#include "platform/physics2d/detail/BroadPhase2D.h"

namespace engine {
namespace {

// Calls `call` on every live component of the receiver's object that implements I. Handlers
// may add components or change activity while this runs, so the list is read afresh each time.
template <class I, class Call>
void tell(Collider2D& receiver, const char* hook, Call call) {
  SceneObject& o = receiver.object();
  for (std::size_t i = 0; i < o.componentCount(); ++i) {
    Component* c = o.component(i);
    if (!c->isActiveAndEnabled()) continue;
    I* handler = dynamic_cast<I*>(c);
    if (!handler) continue;
    try {
      call(*handler);
    } catch (const std::exception& e) {
      log(std::string(hook) + " of " + c->type().name + " on '" + o.name() + "' failed: " + e.what());
    }
  }
}

}  // namespace

void PhysicsWorld2D::step() {
  gatherBodies();
  findTouching();
  compareWithPrevious();
  deliver();
}

void PhysicsWorld2D::gatherBodies() {
  bodies_.clear();
  bounds_.clear();
  for (Collider2D* c : Collider2D::liveColliders(engine_.scene())) {
    Shape2D shape = c->worldShape();
    Vec2 motion = c->hasPrevious_ ? shape.center - c->previousCenter_ : Vec2{};
    Rect bounds = shape.sweptBounds(motion);
    c->previousCenter_ = shape.center;
    c->hasPrevious_ = true;
    if (!std::isfinite(bounds.x + bounds.y + bounds.width + bounds.height)) continue;  // a degenerate placement
    bodies_.push_back({c, shape, motion});
    bounds_.push_back(bounds);
  }
}

void PhysicsWorld2D::findTouching() {
  touching_.clear();
  for (auto [i, j] : broadPhase_->overlappingPairs(bounds_)) {
    const Body& a = bodies_[i];
    const Body& b = bodies_[j];
    if (&a.collider->object() == &b.collider->object()) continue;
    bool atEnd = sweptOverlap(a.shape, {}, b.shape, {});
    if (!atEnd && !sweptOverlap(a.shape, a.motion, b.shape, b.motion)) continue;
    std::int64_t idA = a.collider->instanceId(), idB = b.collider->instanceId();
    Ref<Collider2D> refA(a.collider), refB(b.collider);
    if (idA < idB) touching_.push_back({idA, idB, refA, refB, atEnd});
    else touching_.push_back({idB, idA, refB, refA, atEnd});
  }
  std::sort(touching_.begin(), touching_.end());
}

// The contacts kept from step to step are the overlaps at the end of the step. A pair that only
// passed through each other during the step begins and ends in it.
void PhysicsWorld2D::compareWithPrevious() {
  begun_.clear();
  ended_.clear();
  current_.clear();
  std::set_difference(touching_.begin(), touching_.end(), previous_.begin(), previous_.end(),
                      std::back_inserter(begun_));
  std::copy_if(touching_.begin(), touching_.end(), std::back_inserter(current_),
               [](const Contact& c) { return c.overlapsAtEnd; });
  std::set_difference(previous_.begin(), previous_.end(), current_.begin(), current_.end(),
                      std::back_inserter(ended_));
  std::copy_if(begun_.begin(), begun_.end(), std::back_inserter(ended_),
               [](const Contact& c) { return !c.overlapsAtEnd; });
  previous_.swap(current_);
}

void PhysicsWorld2D::deliver() {
  Engine::Iterating guard(engine_);
  for (const Contact& contact : begun_) {
    Collider2D* a = contact.a.get();
    Collider2D* b = contact.b.get();
    if (!a || !b || !a->isActiveAndEnabled() || !b->isActiveAndEnabled()) continue;
    tell<ITriggerHandler2D>(*a, "onTriggerEnter2D", [b](ITriggerHandler2D& h) { h.onTriggerEnter2D(*b); });
    tell<ITriggerHandler2D>(*b, "onTriggerEnter2D", [a](ITriggerHandler2D& h) { h.onTriggerEnter2D(*a); });
  }
  // A collider that was destroyed has no one left to tell; one that was switched off still tells.
  for (const Contact& contact : ended_) {
    Collider2D* a = contact.a.get();
    Collider2D* b = contact.b.get();
    if (!a || !b) continue;
    tell<ITriggerExitHandler2D>(*a, "onTriggerExit2D", [b](ITriggerExitHandler2D& h) { h.onTriggerExit2D(*b); });
    tell<ITriggerExitHandler2D>(*b, "onTriggerExit2D", [a](ITriggerExitHandler2D& h) { h.onTriggerExit2D(*a); });
  }
}

PhysicsWorld2D::PhysicsWorld2D(Engine& engine) : engine_(engine), broadPhase_(std::make_unique<BroadPhase2D>()) {
  engine.addPhaseHandler(FramePhase::Physics, [this] { step(); });
}

PhysicsWorld2D::~PhysicsWorld2D() = default;

PhysicsWorld2D& installPhysics2D(Engine& engine) { return engine.context<PhysicsWorld2D>(); }

}  // namespace engine
