// Interfaces that components implement to hear of trigger contacts of their object's colliders.
// Both objects of a contact are told, each with the other's collider (whose object gives the
// name and the tag).
#pragma once

namespace engine {

class Collider2D;

class ITriggerHandler2D {
 public:
  virtual ~ITriggerHandler2D() = default;
  // The two colliders began to touch (or one passed through the other) since the last step.
  virtual void onTriggerEnter2D(Collider2D& other) = 0;
};

class ITriggerExitHandler2D {
 public:
  virtual ~ITriggerExitHandler2D() = default;
  // They touched at the previous step and no longer do (or one of them stopped taking part).
  virtual void onTriggerExit2D(Collider2D& other) = 0;
};

}  // namespace engine
