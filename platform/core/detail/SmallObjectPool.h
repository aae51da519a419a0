// Size-class pools for the engine's many small objects (components, routine frames). Objects
// made one after another sit next to each other, which keeps the per-frame walks over them in
// cache, and freed blocks are reused without reaching the system allocator. Main thread only.
#pragma once

#include <cstddef>

namespace engine::pool {

void* allocate(std::size_t size);
void release(void* block, std::size_t size) noexcept;

}  // namespace engine::pool
