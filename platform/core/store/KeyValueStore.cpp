#include "platform/core/store/KeyValueStore.h"

#include <algorithm>

#include "platform/core/store/StoreFile.h"

namespace engine {

KeyValueStore::KeyValueStore() = default;
KeyValueStore::KeyValueStore(KeyValueStore&& other) noexcept = default;

KeyValueStore& KeyValueStore::operator=(KeyValueStore&& other) noexcept {
  if (this != &other) {
    flush();
    values_ = std::move(other.values_);
    pending_ = std::move(other.pending_);
    eraseAll_ = std::exchange(other.eraseAll_, false);
    file_ = std::move(other.file_);
  }
  return *this;
}

KeyValueStore::~KeyValueStore() {
  if (file_) flush();
}

KeyValueStore KeyValueStore::open(std::filesystem::path file) {
  KeyValueStore store;
  StoreFile::Opened opened = StoreFile::open(file);
  store.file_ = std::move(opened.file);
  for (StoreEntry& entry : opened.entries) {
    store.values_.try_emplace(std::move(entry.key), Entry{std::move(entry.value)});
  }
  return store;
}

KeyValueStore KeyValueStore::inMemory() { return KeyValueStore(); }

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
  found->second.value = std::monostate{};
  markPending(*found);
}

void KeyValueStore::clear() {
  values_.clear();
  pending_.clear();
  eraseAll_ = true;
}

void KeyValueStore::markPending(Values::value_type& item) {
  if (item.second.pending) return;
  item.second.pending = true;
  pending_.push_back({item.first, &item.second.value});
}

bool KeyValueStore::dirty() const { return eraseAll_ || !pending_.empty(); }

void KeyValueStore::flush() {
  if (!dirty()) return;
  if (file_ && !file_->save(eraseAll_, pending_)) file_.reset();
  for (const StoreChange& change : pending_) {
    const auto item = values_.find(change.key);
    item->second.pending = false;
    if (std::holds_alternative<std::monostate>(item->second.value)) values_.erase(item);
  }
  pending_.clear();
  eraseAll_ = false;
}

}  // namespace engine
