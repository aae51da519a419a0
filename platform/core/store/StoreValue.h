// The values the persistent store holds, and the records it passes between memory and its file.
#pragma once

#include <string>
#include <string_view>
#include <variant>

namespace engine {

// std::monostate marks a key removed in memory whose removal has not reached the file yet.
using StoreValue = std::variant<std::monostate, int, float, std::string>;

// One key and its value as read from the file.
struct StoreEntry {
  std::string key;
  StoreValue value;
};

// One key changed since the last flush; a value holding std::monostate erases the key. With
// `keepHighest`, an integer is merged with the file's: the higher of the two is kept.
struct StoreChange {
  std::string_view key;
  const StoreValue* value;
  bool keepHighest = false;
};

}  // namespace engine
