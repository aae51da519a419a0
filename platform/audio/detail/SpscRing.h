// A fixed-capacity queue for exactly one producer thread and one consumer thread. Neither side
// locks or allocates, so the audio callback can drain it.
#pragma once

#include <array>
#include <atomic>
#include <cstddef>
#include <optional>
#include <type_traits>

namespace engine {

template <typename T, std::size_t Capacity>
class SpscRing {
  static_assert(Capacity > 0 && (Capacity & (Capacity - 1)) == 0, "capacity must be a power of two");
  static_assert(std::is_trivially_copyable_v<T>, "items are copied in and out of fixed slots");

 public:
  // Producer side. False when the ring is full; the item is not queued.
  bool push(const T& item) {
    std::size_t write = write_.load(std::memory_order_relaxed);
    if (write - read_.load(std::memory_order_acquire) == Capacity) return false;
    slots_[write & (Capacity - 1)] = item;
    write_.store(write + 1, std::memory_order_release);
    return true;
  }

  // Consumer side.
  std::optional<T> pop() {
    std::size_t read = read_.load(std::memory_order_relaxed);
    if (read == write_.load(std::memory_order_acquire)) return std::nullopt;
    T item = slots_[read & (Capacity - 1)];
    read_.store(read + 1, std::memory_order_release);
    return item;
  }

  // Either side; exact only when the other side is idle.
  std::size_t size() const { return write_.load(std::memory_order_acquire) - read_.load(std::memory_order_acquire); }
  [[nodiscard]] static constexpr std::size_t capacity() { return Capacity; }

 private:
  // Indices grow without wrapping (a 64-bit count never overflows in practice); the slot is the index
  // modulo the capacity. Kept on separate cache lines so the two threads do not contend.
  alignas(64) std::atomic<std::size_t> write_{0};
  alignas(64) std::atomic<std::size_t> read_{0};
  std::array<T, Capacity> slots_{};
};

}  // namespace engine
