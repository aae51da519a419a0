// Asserting that something did not fail, with its line in the test's output when it did:
//   ASSERT_TRUE(testing_support::noFault(recorder.save()));
#pragma once

#include <gtest/gtest.h>

#include "platform/core/Fault.h"

namespace testing_support {

inline ::testing::AssertionResult noFault(const engine::Fault& fault) {
  if (!fault) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << fault.message();
}

}  // namespace testing_support
