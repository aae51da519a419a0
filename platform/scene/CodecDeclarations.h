// What a header needs to declare the scene-file reader of its own value type, without the JSON
// library: the primary ValueCodec template (platform/scene/ValueCodec.h holds its definitions and
// the readers of the common types) and the records that describe structs.
//
//   template <>
//   struct engine::scene::ValueCodec<engine::ui::Sprite> {
//     static bool read(const Json& j, engine::ui::Sprite& out, ReadContext& ctx);
//   };
//
// The .cpp file that defines `read` includes ValueCodec.h.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace engine {
class ObjectRemap;
}  // namespace engine

namespace engine::scene {

using Json = nlohmann::json;
class ReadContext;

template <class T, class Enable = void>
struct ValueCodec;

// The fields of a record (a plain struct) that scene files give by name.
struct StructField {
  std::string name;
  std::function<bool(void* record, const Json& j, ReadContext& ctx)> read;
  std::function<void(void* record, const ObjectRemap& r)> remap;
};
struct StructType {
  std::string name;
  std::vector<StructField> fields;
};

}  // namespace engine::scene
