// The persistent store: integer, float and string values by key, kept in memory and written to a
// database file by flush(), which the engine calls at the end of every frame that changed something
// and at exit.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/core/store/StoreValue.h"

namespace engine {

class StoreFile;

class KeyValueStore {
 public:
  // Opens the store kept in `file`, creating the folder and the file when missing. A file that is
  // not a valid store is renamed aside and the store starts empty; a folder that cannot be used
  // leaves the store working in memory only. Either way one log line tells what happened.
  static KeyValueStore open(std::filesystem::path file);
  // A store that never touches the disk.
  static KeyValueStore inMemory();

  KeyValueStore(KeyValueStore&& other) noexcept;
  // Flushes this store's own changes before taking over the other one.
  KeyValueStore& operator=(KeyValueStore&& other) noexcept;
  // Flushes what is left.
  ~KeyValueStore();

  // A key that is missing or holds another kind of value reads as the default.
  int getInt(std::string_view key, int defaultValue = 0) const;
  float getFloat(std::string_view key, float defaultValue = 0) const;
  std::string getString(std::string_view key, std::string defaultValue = {}) const;
  bool has(std::string_view key) const;
  // Every key and its value, in key order (into `out`, which keeps its capacity).
  void entries(std::vector<StoreEntry>& out) const;

  void setInt(std::string_view key, int value);
  void setFloat(std::string_view key, float value);
  void setString(std::string_view key, std::string_view value);
  void remove(std::string_view key);
  void clear();

  // Whether anything changed since the last flush.
  bool dirty() const;
  // Writes every change since the last flush to the file in one transaction. After a failed write
  // (logged once) the store keeps working in memory only.
  void flush();

 private:
  struct Entry {
    StoreValue value;
    bool pending = false;  // listed in pending_
  };
  // Lets lookups take a string_view without building a std::string.
  struct KeyHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view key) const noexcept { return std::hash<std::string_view>{}(key); }
  };
  using Values = std::unordered_map<std::string, Entry, KeyHash, std::equal_to<>>;

  KeyValueStore();
  template <typename T>
  const T* find(std::string_view key) const;
  template <typename T, typename V>
  void assign(std::string_view key, const V& value);
  void markPending(Values::value_type& item);

  // Pending changes point into the map's nodes, which stay put as the map grows.
  Values values_;
  std::vector<StoreChange> pending_;
  bool eraseAll_ = false;
  std::unique_ptr<StoreFile> file_;
};

}  // namespace engine
