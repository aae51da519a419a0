// A player's hands on a headless gallery: taps with a real press (the finger rests 80 ms), drags
// along the way, the pointer resting over something, typing, and time passing at 60 frames a
// second.
#pragma once

#include <string>

#include "platform/app/Harness.h"
#include "platform/core/SceneObject.h"

namespace gallery_testing {

class Player {
 public:
  static constexpr double kFrame = 1.0 / 60;

  explicit Player(engine::Harness& h) : h_(h) {}

  // The scene's object at this path; throws when there is none.
  engine::SceneObject& at(const std::string& path);
  void seconds(double s);

  // Down, five frames resting while the scene answers the press, up.
  void tap(engine::Vec2 where);
  void tap(const engine::SceneObject& object) { tap(engine::screenCenterOf(object)); }
  void tap(const std::string& path) { tap(at(path)); }
  // Down, and resting there a quarter of a second.
  void press(engine::Vec2 where);
  // Down, along the way in twelve moves, resting, up.
  void drag(engine::Vec2 from, engine::Vec2 to);
  // The pointer comes to rest over the object for half a second.
  void hover(const engine::SceneObject& object);
  void type(const std::string& text);

  engine::Vec2 screenSize() const { return h_.engine().screenSize(); }

 private:
  engine::Harness& h_;
};

}  // namespace gallery_testing
