/*
 * Serves blocks of up to 1 KiB from one pool per size class when pooling is on, and passes larger
 * ones to operator new. A freed block of the class is taken first, then the class's current chunk
 * is cut further. Chunks go back to the system only when the static Pools is destroyed.
 */
#include "platform/core/detail/SmallObjectPool.h"

#include <array>
#include <new>
#include <vector>

namespace engine::pool {
namespace {

constexpr std::size_t kGranule = 16;
constexpr std::size_t kClasses = 64;  // blocks up to 1 KiB are pooled
constexpr std::size_t kChunkBytes = 64 * 1024;

struct FreeBlock {
  FreeBlock* next;
};

struct Pools {
  std::array<FreeBlock*, kClasses + 1> free{};
  std::array<char*, kClasses + 1> cursor{};
  std::array<char*, kClasses + 1> end{};
  std::vector<void*> chunks;
  ~Pools() {
    for (void* c : chunks) ::operator delete(c);
  }
};

Pools& pools() {
  static Pools p;
  return p;
}

std::size_t sizeClass(std::size_t size) { return (size + kGranule - 1) / kGranule; }

}  // namespace

// Sanitizer builds let the system allocator see every block, so that misuse is caught.
#ifdef REBOUND_SANITIZE
constexpr bool kPooling = false;
#else
constexpr bool kPooling = true;
#endif

void* allocate(std::size_t size) {
  std::size_t c = sizeClass(size ? size : 1);
  if (!kPooling || c > kClasses) return ::operator new(size);
  Pools& p = pools();
  if (FreeBlock* b = p.free[c]) {
    p.free[c] = b->next;
    return b;
  }
  std::size_t bytes = c * kGranule;
  if (p.cursor[c] == p.end[c]) {
    char* chunk = static_cast<char*>(::operator new(kChunkBytes));
    p.chunks.push_back(chunk);
    p.cursor[c] = chunk;
    // The end is rounded down to whole blocks so that the cursor meets it exactly: 48-byte blocks
    // fit 1365 times into 65536 bytes, so the end lies at 65520.
    p.end[c] = chunk + (kChunkBytes / bytes) * bytes;
  }
  void* block = p.cursor[c];
  p.cursor[c] += bytes;
  return block;
}

// The size must fall in the same class as at allocation, since it alone picks the list the block
// joins.
void release(void* block, std::size_t size) noexcept {
  if (!block) return;
  std::size_t c = sizeClass(size ? size : 1);
  if (!kPooling || c > kClasses) {
    ::operator delete(block);
    return;
  }
  auto* b = static_cast<FreeBlock*>(block);
  Pools& p = pools();
  b->next = p.free[c];
  p.free[c] = b;
}

}  // namespace engine::pool
