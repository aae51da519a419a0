/*
 * Checks a fixed-size queue between one producer and one consumer: first order and limits on a
 * single thread, then the same order with two threads running at once.
 */
#include <gtest/gtest.h>

#include <thread>

#include "platform/audio/detail/SpscRing.h"

namespace engine {
namespace {

TEST(SpscRing, KeepsOrderAndRefusesWhenFull) {
  SpscRing<int, 4> ring;
  EXPECT_FALSE(ring.pop().has_value());
  for (int i = 0; i < 4; ++i) EXPECT_TRUE(ring.push(i));
  EXPECT_FALSE(ring.push(99));
  EXPECT_EQ(ring.size(), 4u);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(ring.pop(), i);
  EXPECT_FALSE(ring.pop().has_value());
}

TEST(SpscRing, WrapsAroundItsSlots) {
  SpscRing<int, 4> ring;
  int next = 0, expected = 0;
  for (int round = 0; round < 100; ++round) {
    // Three items in four slots: each round starts at a different slot from the last, so batches
    // keep straddling the end of the storage.
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(ring.push(next++));
    for (int i = 0; i < 3; ++i) ASSERT_EQ(ring.pop(), expected++);
  }
  EXPECT_EQ(ring.size(), 0u);
}

TEST(SpscRing, HandsItemsAcrossThreadsInOrder) {
  constexpr int kItems = 200000;
  // Far smaller than the item count, so the producer can run into a full ring and the consumer
  // into an empty one; both then yield and retry.
  SpscRing<int, 64> ring;
  std::thread producer([&] {
    for (int i = 0; i < kItems; ++i)
      while (!ring.push(i)) std::this_thread::yield();
  });
  // Counted rather than asserted, so that the producer is always drained and joined.
  int outOfOrder = 0;
  for (int expected = 0; expected < kItems;) {
    if (auto item = ring.pop()) {
      outOfOrder += *item != expected;
      ++expected;
    } else {
      std::this_thread::yield();
    }
  }
  producer.join();
  EXPECT_EQ(outOfOrder, 0);
  EXPECT_FALSE(ring.pop().has_value());
}

}  // namespace
}  // namespace engine
