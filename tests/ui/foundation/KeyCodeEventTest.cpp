/*
 * Presses and releases keys on a fresh engine for each case and counts how often the component
 * raises its event, for a press held over several frames and for a second press.
 */
#include "ui/foundation/KeyCodeEvent.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/support/EngineFixture.h"

namespace DeziDUzadu {
namespace {

using engine::KeyCode;

struct KeyCase {
  const char* name;
  std::vector<KeyCode> keys;
  std::vector<KeyCode> pressed;
  // Events expected from the first round; the second round must add as many again.
  int raised;
};

TEST(KeyCodeEvent, RaisesItsEventOnceInAFrameInWhichOneOfItsKeysWentDown) {
  const std::vector<KeyCase> cases = {
      {"one of its keys, held for a while", {KeyCode::Return}, {KeyCode::Return}, 1},
      {"two of its keys in the same frame", {KeyCode::A, KeyCode::Space}, {KeyCode::Space, KeyCode::A}, 1},
      {"a key it does not listen to", {KeyCode::A}, {KeyCode::B}, 0},
      {"no keys at all", {}, {KeyCode::A}, 0},
  };
  for (const KeyCase& c : cases) {
    SCOPED_TRACE(c.name);
    testing_support::EngineFixture f;
    KeyCodeEvent* event = nullptr;
    f.load([&](engine::Scene& s) { event = &s.createObject("Keys").addComponent<KeyCodeEvent>(); });
    event->keys = c.keys;
    int raised = 0;
    event->keyPressEvent.addListener([&] { ++raised; });
    // The keys of a case go down before a frame runs, so they share one.
    for (KeyCode key : c.pressed) f.engine().input().pressKey(key);
    f.frames(4);
    EXPECT_EQ(raised, c.raised);
    for (KeyCode key : c.pressed) f.engine().input().releaseKey(key);
    // The release gets a frame of its own, so that the next press is a new one.
    f.frame();
    for (KeyCode key : c.pressed) f.engine().input().pressKey(key);
    f.frame();
    EXPECT_EQ(raised, 2 * c.raised) << "a new press raises it again";
  }
}

}  // namespace
}  // namespace DeziDUzadu
