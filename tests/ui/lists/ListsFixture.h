// Helpers of the list tests: the user-interface fixture, scene-set fields written as a scene
// file writes them, and counters of scene events.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "platform/core/SceneEvent.h"
#include "platform/scene/ReadContext.h"
#include "platform/scene/Registry.h"
#include "tests/support/UiFixture.h"

namespace lists_test {

using namespace engine;
using namespace engine::ui;
using ui_test::UiFixture;

// Sets registered fields of `c` from a JSON object, as the scene loader does: {"eased": false}.
inline void configure(Component& c, const std::string& fields) {
  scene::ReadContext ctx(&c.object().scene());
  const scene::Json parsed = scene::Json::parse(fields);
  for (auto it = parsed.begin(); it != parsed.end(); ++it) {
    const std::string& name = it.key();
    const scene::Json& value = it.value();
    const scene::FieldReader* reader = scene::ComponentRegistry::instance().findField(c.type(), name);
    ASSERT_TRUE(reader) << c.type().name << " has no field " << name;
    ASSERT_TRUE(reader->read(c, value, ctx)) << ctx.error();
  }
  ASSERT_TRUE(ctx.resolveDeferred()) << ctx.error();
}

// How often a scene event was raised.
struct Count {
  explicit Count(SceneEvent<>& event) {
    event.addListener([this] { ++times; });
  }
  Count(const Count&) = delete;
  int times = 0;
};

}  // namespace lists_test
