// What a class declares to describe itself to scene files, without the weight of the builders:
//
//   class PlayerController : public engine::Component {
//    public:
//     static void describe(engine::scene::TypeBuilder<PlayerController>& t);
//
// A component's `describe` (fields, methods) and a record's (fields) are defined in its .cpp file
// and run when its library's registration call (declared with the registry named here) adds the type
// to a registry.
#pragma once

namespace engine::scene {
class ComponentRegistry;
template <class T>
class TypeBuilder;
template <class S>
class StructBuilder;
}  // namespace engine::scene
