/*
 * Checks how an error travels as a value instead of an exception. A Fault tests true when
 * something went wrong, while a Result tests true when it holds a value, so the two read with
 * opposite senses. The helper accepts even numbers and refuses odd ones, which gives the tests
 * both outcomes from one function.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "platform/core/Fault.h"

using namespace engine;

namespace {

Result<int> half(int number) {
  if (number % 2 != 0) return Fault(std::to_string(number) + " is odd");
  return number / 2;
}

TEST(Fault, IsSuccessWithoutALineAndAFaultWithOne) {
  const Fault success;
  EXPECT_FALSE(success);
  EXPECT_EQ(success.message(), "");
  EXPECT_FALSE(Fault(""));
  const Fault fault("scene.json: /objects/0: unknown field 'nmae'");
  ASSERT_TRUE(fault);
  EXPECT_EQ(fault.message(), "scene.json: /objects/0: unknown field 'nmae'");
}

TEST(Fault, AResultHoldsItsValueOrTheFaultThatKeptItFromBeingMade) {
  const Result<int> even = half(8);
  ASSERT_TRUE(even);
  EXPECT_EQ(*even, 4);
  EXPECT_FALSE(even.fault());

  const Result<int> odd = half(7);
  ASSERT_FALSE(odd);
  EXPECT_EQ(odd.fault().message(), "7 is odd");

  // A value that can only move, taken out of the result.
  Result<std::unique_ptr<std::string>> owned = std::make_unique<std::string>("picture");
  ASSERT_TRUE(owned);
  EXPECT_EQ(owned->get()->size(), 7u);
  // The move comes before the star so that the result is read as an rvalue; a unique_ptr cannot be
  // copied out.
  std::unique_ptr<std::string> taken = *std::move(owned);
  EXPECT_EQ(*taken, "picture");
}

TEST(Fault, ReadingTheValueOfAFailedResultOrFailingWithoutALineIsAFaultOfTheProgram) {
  const Result<int> odd = half(3);
  try {
    (void)*odd;
    FAIL() << "the value of a failed result was read";
  } catch (const std::logic_error& error) {
    EXPECT_EQ(std::string(error.what()), "the value of a failed result was read: 3 is odd");
  }
  // An empty Fault means success, so a failed result built from it would have no reason to give.
  EXPECT_THROW(Result<int>{Fault()}, std::logic_error);
}

}  // namespace
