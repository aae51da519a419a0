#include "platform/core/Context.h"

#include <algorithm>

namespace engine {

std::size_t Context::nextKey() {
  // Type numbers name types, not state: every owner's values are apart.
  static std::size_t next = 0;
  return next++;
}

void Context::keep(std::size_t key, void* value, void (*destroy)(void*)) {
  if (key >= values_.size()) values_.resize(key + 1, nullptr);
  values_[key] = value;
  made_.push_back({key, value, destroy});
}

void Context::erase(std::size_t key) {
  if (key >= values_.size() || !values_[key]) return;
  auto it = std::find_if(made_.begin(), made_.end(), [key](const Made& m) { return m.key == key; });
  const Made gone = *it;
  made_.erase(it);
  values_[key] = nullptr;
  gone.destroy(gone.value);
}

void Context::clear() {
  // Each is taken out before it is destroyed, so that its destructor finds the rest in order.
  while (!made_.empty()) {
    const Made gone = made_.back();
    made_.pop_back();
    values_[gone.key] = nullptr;
    gone.destroy(gone.value);
  }
}

}  // namespace engine
