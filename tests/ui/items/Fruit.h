// The items of the tests' inventories.
#pragma once

#include "platform/core/Component.h"

namespace items_test {

struct Apple : engine::Component {};
struct Orange : engine::Component {};

}  // namespace items_test
