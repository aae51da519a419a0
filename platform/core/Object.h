// Every engine object (scene objects and components) has an instance identifier and a name,
// and lives in a slot of the object table so that references can test liveness cheaply.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class Object;

// Slot table of live objects. A slot's generation changes when its object is destroyed, so a
// stale reference is detected without a search. Slot 0 is never used: zero means "never set".
class ObjectTable {
 public:
  struct Slot {
    Object* object = nullptr;
    std::uint32_t generation = 1;
  };

  [[nodiscard]] static std::uint32_t add(Object* object);
  static void remove(std::uint32_t index);
  [[nodiscard]] static Object* get(std::uint32_t index, std::uint32_t generation) {
    const Slot& s = slots()[index];
    return s.generation == generation ? s.object : nullptr;
  }
  [[nodiscard]] static std::uint32_t generation(std::uint32_t index) { return slots()[index].generation; }
  [[nodiscard]] static std::size_t liveCount() { return slots().size() - 1 - freeList().size(); }
  // How many objects have been destroyed so far: one who has tested many references can tell
  // whether its answers still hold with a single load.
  [[nodiscard]] static std::uint64_t removals() { return removals_; }

 private:
  // Here rather than in the source, so that a liveness test inlines to a load and a compare; a
  // function's own static is ready before any object of any file's static set-up asks for it.
  [[nodiscard]] static std::vector<Slot>& slots() {
    static std::vector<Slot> table(1);
    return table;
  }
  [[nodiscard]] static std::vector<std::uint32_t>& freeList() {
    static std::vector<std::uint32_t> list;
    return list;
  }
  static inline std::uint64_t removals_ = 0;
};

class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  // Unique among live objects, fixed for the object's life.
  std::int64_t instanceId() const { return (static_cast<std::int64_t>(generation_) << 32) | slot_; }
  const std::string& name() const { return name_; }
  virtual void setName(std::string name) { name_ = std::move(name); }

  std::uint32_t slot() const { return slot_; }
  std::uint32_t slotGeneration() const { return generation_; }

 private:
  std::string name_;
  std::uint32_t slot_;
  std::uint32_t generation_;
};

}  // namespace engine
