/*
 * Keeps typed values in memory and saves their changes to a file that other copies of the program
 * may write too. Getters read only memory. Setters change it and queue the entry in pending_, and
 * write() later saves the queue as one batch under the folder's lock. The file is read only when
 * it is opened, and what memory already holds wins over it. A failed save leaves the queue in
 * place, so a later write() can try again.
 */
#include "platform/core/store/KeyValueStore.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/core/detail/FolderLock.h"
#include "platform/core/detail/StoreFile.h"

namespace engine {

namespace fs = std::filesystem;

KeyValueStore::KeyValueStore() = default;
KeyValueStore::KeyValueStore(KeyValueStore&& other) noexcept : KeyValueStore() { *this = std::move(other); }

// This store's own changes are flushed before they are replaced. The source is left with nothing
// pending, so its destructor writes nothing.
KeyValueStore& KeyValueStore::operator=(KeyValueStore&& other) noexcept {
  if (this != &other) {
    flush();
    values_ = std::exchange(other.values_, {});
    pending_ = std::exchange(other.pending_, {});
    eraseAll_ = std::exchange(other.eraseAll_, false);
    newChanges_ = std::exchange(other.newChanges_, false);
    path_ = std::exchange(other.path_, {});
    lockWait_ = other.lockWait_;
    highest_ = std::exchange(other.highest_, {});
    failing_ = std::exchange(other.failing_, false);
    file_ = std::move(other.file_);
    fileWrites_ = other.fileWrites_;
  }
  return *this;
}

KeyValueStore::~KeyValueStore() { flush(); }

KeyValueStore KeyValueStore::open(fs::path file, std::chrono::milliseconds lockWait) {
  KeyValueStore store;
  store.path_ = std::move(file);
  store.lockWait_ = lockWait;
  store.attach(lockWait);
  return store;
}

fs::path KeyValueStore::folder() const { return path_.has_parent_path() ? path_.parent_path() : fs::path("."); }

// Opens the file for writing under the folder's lock; what the file holds and memory lacks is taken.
void KeyValueStore::attach(std::chrono::milliseconds lockWait) {
  std::error_code error;
  fs::create_directories(folder(), error);
  if (error) return failed(Fault("cannot create its folder: " + error.message()));
  const Result<FolderLock> lock = FolderLock::take(folder(), lockWait);
  if (lock) return openHoldingTheLock();
  // Without the lock nothing may be created or set aside, but what the file holds still counts.
  StoreFile::Opened opened = StoreFile::open(path_, StoreFile::Access::ReadOnly, lockWait_);
  take(opened.entries);
  failed(lock.fault());
}

void KeyValueStore::openHoldingTheLock() {
  StoreFile::Opened opened = StoreFile::open(path_, StoreFile::Access::ReadWrite, lockWait_);
  take(opened.entries);
  if (!opened.file) return failed(opened.problem);
  file_ = std::move(opened.file);
}

// An entry already in memory stays, even one that only marks a removal not yet saved, so reading
// the file undoes no waiting change.
void KeyValueStore::take(std::vector<StoreEntry>& entries) {
  if (eraseAll_) return;  // cleared since: nothing of the file counts
  for (StoreEntry& entry : entries) values_.try_emplace(std::move(entry.key), Entry{std::move(entry.value)});
}

// Only the first of a run of failures is logged; a save that succeeds ends the run.
void KeyValueStore::failed(const Fault& problem) {
  if (!failing_) {
    log("store: cannot save to " + path_.string() + " (" + problem.message() +
        "); the changes stay in memory and saving is tried again");
  }
  failing_ = true;
}

KeyValueStore KeyValueStore::inMemory() { return KeyValueStore(); }

// Gives null for a key that is missing, removed or held as another type, and the getters then
// return their default: getFloat does not convert a stored int.
template <typename T>
const T* KeyValueStore::find(std::string_view key) const {
  const auto found = values_.find(key);
  return found == values_.end() ? nullptr : std::get_if<T>(&found->second.value);
}

int KeyValueStore::getInt(std::string_view key, int defaultValue) const {
  const int* value = find<int>(key);
  return value ? *value : defaultValue;
}

float KeyValueStore::getFloat(std::string_view key, float defaultValue) const {
  const float* value = find<float>(key);
  return value ? *value : defaultValue;
}

std::string KeyValueStore::getString(std::string_view key, std::string defaultValue) const {
  if (const std::string* value = find<std::string>(key)) return *value;
  return defaultValue;
}

bool KeyValueStore::has(std::string_view key) const {
  const auto found = values_.find(key);
  return found != values_.end() && !std::holds_alternative<std::monostate>(found->second.value);
}

void KeyValueStore::entries(std::vector<StoreEntry>& out) const {
  out.clear();
  for (const auto& [key, entry] : values_)
    if (!std::holds_alternative<std::monostate>(entry.value)) out.push_back({key, entry.value});
  std::sort(out.begin(), out.end(), [](const StoreEntry& a, const StoreEntry& b) { return a.key < b.key; });
}

template <typename T, typename V>
void KeyValueStore::assign(std::string_view key, const V& value) {
  auto found = values_.find(key);
  if (found == values_.end()) found = values_.try_emplace(std::string(key)).first;
  T* current = std::get_if<T>(&found->second.value);
  if (current && *current == value) return;
  if (current) {
    *current = value;  // a string keeps its buffer
  } else {
    found->second.value.template emplace<T>(value);
  }
  markPending(*found);
}

void KeyValueStore::setInt(std::string_view key, int value) { assign<int>(key, value); }
void KeyValueStore::setFloat(std::string_view key, float value) { assign<float>(key, value); }
void KeyValueStore::setString(std::string_view key, std::string_view value) {
  assign<std::string>(key, value);
}

void KeyValueStore::remove(std::string_view key) {
  const auto found = values_.find(key);
  if (found == values_.end() || std::holds_alternative<std::monostate>(found->second.value)) return;
  // The entry stays as an empty marker so that the removal reaches the file and take() cannot
  // bring the old value back. write() erases it once saved.
  found->second.value = std::monostate{};
  markPending(*found);
}

void KeyValueStore::keepHighest(std::string key) {
  if (std::find(highest_.begin(), highest_.end(), key) == highest_.end()) highest_.push_back(std::move(key));
}

// The queue must go with the values, since its changes point at them. Values set afterwards are
// queued anew and written after the erase, so they survive it.
void KeyValueStore::clear() {
  values_.clear();
  pending_.clear();
  eraseAll_ = true;
  newChanges_ = true;
}

// A queued change points at the value in values_, so setting a key to 1, 2 and then 3 before a
// save queues one change, which writes 3. newChanges_ is set even for a key already queued, so
// that saveNewChanges() tries again after a failure.
void KeyValueStore::markPending(Values::value_type& item) {
  newChanges_ = true;
  if (item.second.pending) return;
  item.second.pending = true;
  pending_.push_back({item.first, &item.second.value});
}

bool KeyValueStore::dirty() const { return eraseAll_ || !pending_.empty(); }

void KeyValueStore::flush() { write(lockWait_); }

// write() clears newChanges_ even when it fails, so a failed save is not repeated here until
// something changes again; flush() retries regardless. While saving fails, the locks are tried
// without waiting, so that the caller is not held up each time.
void KeyValueStore::saveNewChanges() {
  if (newChanges_) write(failing_ ? std::chrono::milliseconds(0) : lockWait_);
}

void KeyValueStore::write(std::chrono::milliseconds lockWait) {
  newChanges_ = false;
  if (!dirty()) return;
  if (!path_.empty()) {
    if (!file_) attach(lockWait);
    if (!file_) return;
    // Another copy writes between our writes, never during one; the lock is let go on return.
    const Result<FolderLock> lock = FolderLock::take(folder(), lockWait);
    if (!lock) return failed(lock.fault());
    // A file another copy set aside since, or one removed, would swallow the changes.
    if (file_->replaced()) {
      // The old file is dropped first, so that if reopening fails the next write() starts again
      // from attach().
      file_.reset();
      openHoldingTheLock();
      if (!file_) return;
    }
    for (StoreChange& change : pending_)
      change.keepHighest = std::find(highest_.begin(), highest_.end(), change.key) != highest_.end();
    file_->setLockWait(lockWait);
    if (Fault problem = file_->save(eraseAll_, pending_)) return failed(problem);
    if (failing_) log("store: saving to " + path_.string() + " works again");
    failing_ = false;
    ++fileWrites_;
  }
  // Reached only when the batch is saved or the store has no path. Each lookup finds its entry:
  // the pending flag keeps a key from being queued twice, and clear() empties the queue along with
  // the values.
  for (const StoreChange& change : pending_) {
    const auto item = values_.find(change.key);
    item->second.pending = false;
    if (std::holds_alternative<std::monostate>(item->second.value)) values_.erase(item);
  }
  pending_.clear();
  eraseAll_ = false;
}

// A failure was already logged by failed(), so only changes that are unsaved without one are
// logged here. The result is also true when opening failed and nothing is waiting.
bool KeyValueStore::reportUnsaved() const {
  if (!failing_ && !dirty()) return false;
  if (!failing_) log("store: the last changes were not saved to " + path_.string());
  return true;
}

}  // namespace engine
