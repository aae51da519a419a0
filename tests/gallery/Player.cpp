/*
 * Turns a player's gestures into input on the harness and steps frames of kFrame, so a gesture
 * returns only after the scene has had time to answer. `press` is the one that leaves the pointer
 * down.
 */
#include "tests/gallery/Player.h"

#include <stdexcept>

namespace gallery_testing {

engine::SceneObject& Player::at(const std::string& path) {
  engine::SceneObject* found = h_.scene().find(path);
  if (!found) throw std::runtime_error("no object " + path);
  return *found;
}

// Rounds to the nearest whole frame: 0.25 s is 15 frames, and a product just under a whole number
// loses none.
void Player::seconds(double s) { h_.steps(static_cast<int>(s * 60 + 0.5), kFrame); }

void Player::tap(engine::Vec2 where) {
  h_.pointerDown(where);
  h_.steps(5, kFrame);
  h_.pointerUp();
  h_.step(kFrame);
}

void Player::press(engine::Vec2 where) {
  h_.pointerDown(where);
  seconds(0.25);
}

void Player::drag(engine::Vec2 from, engine::Vec2 to) {
  h_.pointerDown(from);
  h_.step(kFrame);
  for (int i = 1; i <= 12; ++i) {
    h_.engine().input().moveMouse(from + (to - from) * (static_cast<float>(i) / 12));
    h_.step(kFrame);
  }
  h_.steps(5, kFrame);
  h_.pointerUp();
  h_.step(kFrame);
}

void Player::hover(const engine::SceneObject& object) {
  h_.engine().input().moveMouse(engine::screenCenterOf(object));
  seconds(0.5);
}

void Player::type(const std::string& text) {
  h_.engine().input().typeText(text);
  h_.step(kFrame);
}

}  // namespace gallery_testing
