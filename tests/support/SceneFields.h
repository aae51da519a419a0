// Sets registered fields of a component from a JSON object, as the scene loader reads them:
// setSceneFields(list, R"({"eased": false})"). A field the type lacks or a value it refuses fails
// the test.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "platform/core/Component.h"
#include "platform/core/SceneObject.h"
#include "platform/scene/ReadContext.h"
#include "platform/scene/Registry.h"

namespace testing_support {

inline void setSceneFields(engine::Component& c, const std::string& fields) {
  engine::scene::ReadContext ctx(&c.object().scene());
  const engine::scene::Json parsed = engine::scene::Json::parse(fields);
  for (auto it = parsed.begin(); it != parsed.end(); ++it) {
    const engine::scene::FieldReader* reader =
        engine::scene::ComponentRegistry::instance().findField(c.type(), it.key());
    ASSERT_TRUE(reader) << c.type().name << " has no field " << it.key();
    ASSERT_TRUE(reader->read(c, it.value(), ctx)) << ctx.error();
  }
  ASSERT_TRUE(ctx.resolveDeferred()) << ctx.error();
}

}  // namespace testing_support
