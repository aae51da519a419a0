// Counts heap allocations made through the replaced global operator new.
#pragma once

#include <cstdint>

namespace bench {
std::uint64_t allocationCount();
// Bytes asked for by those allocations, in all.
std::uint64_t allocatedBytes();
}
