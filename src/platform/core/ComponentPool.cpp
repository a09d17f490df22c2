/*
 * Serves a pooled request from the size class it rounds up to: a freed block first, then the
 * unused rest of the class's chunk, then a new chunk. allocate() and release() choose between heap
 * and pool by the same test on the size, so a block must be released with the size it was
 * allocated with. One mutex covers all the classes.
 */
#include "platform/core/ComponentPool.h"

#include <array>
#include <memory>
#include <mutex>
#include <new>
#include <vector>

namespace engine::pool {
namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kPooled = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kPooled = false;
#else
constexpr bool kPooled = true;
#endif
#else
constexpr bool kPooled = true;
#endif

constexpr std::size_t kGrain = 16;              // block sizes are multiples of this
constexpr std::size_t kLargest = 512;           // larger components use the ordinary heap
constexpr std::size_t kChunkBytes = 64 * 1024;  // carved into blocks of one size
constexpr std::size_t kClasses = kLargest / kGrain;

// The link lives in the first bytes of the freed block itself, so the free list needs no storage
// of its own; the smallest block, 16 bytes, has room for it.
struct FreeBlock {
  FreeBlock* next;
};

struct SizeClass {
  FreeBlock* free = nullptr;
  char* cursor = nullptr;  // the unused rest of the newest chunk
  char* end = nullptr;
};

struct Pool {
  std::mutex guard;
  std::array<SizeClass, kClasses> classes;
  std::vector<std::unique_ptr<char[]>> chunks;

  void* take(std::size_t index) {
    const std::lock_guard lock(guard);
    SizeClass& c = classes[index];
    if (FreeBlock* block = c.free) {
      c.free = block->next;
      return block;
    }
    const std::size_t size = (index + 1) * kGrain;
    // A tail too short for a block is left unused: 48-byte blocks fit 1365 times in 65536 bytes,
    // leaving 16.
    if (c.cursor == nullptr || static_cast<std::size_t>(c.end - c.cursor) < size) {
      chunks.push_back(std::make_unique<char[]>(kChunkBytes));
      c.cursor = chunks.back().get();
      c.end = c.cursor + kChunkBytes;
    }
    void* block = c.cursor;
    c.cursor += size;
    return block;
  }

  void give(void* block, std::size_t index) noexcept {
    const std::lock_guard lock(guard);
    auto* freed = static_cast<FreeBlock*>(block);
    freed->next = classes[index].free;
    classes[index].free = freed;
  }
};

Pool& thePool() {
  static Pool* pool = new Pool;  // outlives every component, static ones included
  return *pool;
}

// Sizes 1 to 16 give index 0, 17 gives 1 and 512 gives 31. Size 0 would wrap round to a huge
// index, so callers must send it to the heap.
std::size_t classOf(std::size_t size) {
  return (size + kGrain - 1) / kGrain - 1;
}

}  // namespace

void* allocate(std::size_t size) {
  if (!kPooled || size == 0 || size > kLargest) return ::operator new(size);
  return thePool().take(classOf(size));
}

void release(void* block, std::size_t size) noexcept {
  if (!block) return;
  if (!kPooled || size == 0 || size > kLargest) {
    ::operator delete(block);
    return;
  }
  thePool().give(block, classOf(size));
}

}  // namespace engine::pool
