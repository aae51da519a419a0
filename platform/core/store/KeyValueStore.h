// The persistent store: integer, float and string values by key, kept in memory and written to a
// database file by saveNewChanges(), which the engine calls at the end of every frame, and by
// flush(), which it calls at exit. Changes that could not be written stay pending and are tried
// again: nothing is lost while the process lives. Several copies of the program may use one data
// folder at once: each writes only the keys it changed, merged into the file under the folder's
// lock, which it holds only while it opens the file and while it writes. Each copy reads the file
// when it opens it and keeps to its own values from then on, so that a run stays the same run.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/core/Fault.h"
#include "platform/core/store/StoreValue.h"

namespace engine {

class StoreFile;

class KeyValueStore {
 public:
  // How long a write waits for the folder's lock, and then the file's, that another program holds.
  static constexpr std::chrono::milliseconds kLockWait{3000};

  // Opens the store kept in `file`, creating the folder and the file when missing. A file that is
  // not a valid store is renamed aside and the store starts empty. When the file cannot be
  // written, what can be read is read and the changes wait. Each of these is told in one line.
  [[nodiscard]] static KeyValueStore open(std::filesystem::path file, std::chrono::milliseconds lockWait = kLockWait);
  // A store that never touches the disk.
  [[nodiscard]] static KeyValueStore inMemory();

  KeyValueStore(KeyValueStore&& other) noexcept;
  // Flushes this store's own changes before taking over the other one.
  KeyValueStore& operator=(KeyValueStore&& other) noexcept;
  // Flushes what is left.
  ~KeyValueStore();

  // A key that is missing or holds another kind of value reads as the default.
  [[nodiscard]] int getInt(std::string_view key, int defaultValue = 0) const;
  [[nodiscard]] float getFloat(std::string_view key, float defaultValue = 0) const;
  [[nodiscard]] std::string getString(std::string_view key, std::string defaultValue = {}) const;
  [[nodiscard]] bool has(std::string_view key) const;
  // Every key and its value, in key order (into `out`, which keeps its capacity).
  void entries(std::vector<StoreEntry>& out) const;

  void setInt(std::string_view key, int value);
  void setFloat(std::string_view key, float value);
  void setString(std::string_view key, std::string_view value);
  void remove(std::string_view key);
  void clear();
  // For `key`, the file keeps the highest integer that any copy wrote (a best score), where for
  // other keys the last write wins.
  void keepHighest(std::string key);

  // Whether any change is not in the file yet.
  bool dirty() const;
  // Writes every change not in the file yet in one transaction. A failed write keeps the changes
  // pending; the first failure is logged, and so is the first success after it.
  void flush();
  // flush(), when something changed since the last attempt. While saving fails it does not wait
  // for locks, so that a frame never stalls on a file that stays locked.
  void saveNewChanges();
  // True when changes are left that never reached the file, or when the file could not be
  // written at the last attempt even with nothing to write; logs one line saying so unless the
  // failure was told already.
  bool reportUnsaved() const;
  // How many writes have reached the file; a file system that keeps files elsewhere (the
  // browser's) copies them out when this grows.
  std::uint64_t fileWrites() const { return fileWrites_; }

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
  [[nodiscard]] const T* find(std::string_view key) const;
  template <typename T, typename V>
  void assign(std::string_view key, const V& value);
  void markPending(Values::value_type& item);
  std::filesystem::path folder() const;
  void attach(std::chrono::milliseconds lockWait);
  void openHoldingTheLock();
  void take(std::vector<StoreEntry>& entries);
  void write(std::chrono::milliseconds lockWait);
  void failed(const Fault& problem);

  // Pending changes point into the map's nodes, which stay put as the map grows.
  Values values_;
  std::vector<StoreChange> pending_;
  bool eraseAll_ = false;
  bool newChanges_ = false;  // since the last attempt to write
  std::filesystem::path path_;  // empty for a store in memory
  std::chrono::milliseconds lockWait_{0};
  std::vector<std::string> highest_;  // keys whose highest value is kept
  bool failing_ = false;  // the last attempt to write failed, and that was told
  std::unique_ptr<StoreFile> file_;  // open for writing
  std::uint64_t fileWrites_ = 0;
};

}  // namespace engine
