// AdSignal: an event of the advertising SDK, a list of plain callbacks raised in the order in
// which they were connected.
#pragma once

#include <functional>
#include <vector>

namespace engine::ads {

template <class... Args>
class AdSignal {
 public:
  using Callback = std::function<void(Args...)>;

  void connect(Callback callback) { callbacks_.push_back(std::move(callback)); }
  std::size_t size() const { return callbacks_.size(); }

  // Raises over a copy: a callback may connect more callbacks, or destroy the advertisement
  // that owns this signal, without pulling the list from under the loop. Ad events are rare,
  // so the copy costs nothing that matters.
  void raise(Args... args) const {
    std::vector<Callback> snapshot = callbacks_;
    for (const Callback& callback : snapshot) callback(args...);
  }

 private:
  std::vector<Callback> callbacks_;
};

}  // namespace engine::ads
