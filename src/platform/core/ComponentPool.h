#pragma once
// Storage for components: blocks of a few sizes carved from large chunks, so that components
// made one after another lie one after another in memory and the frame loop, which walks them
// in build order, reads them as a stream instead of hopping across the heap. A freed block is
// reused for the next component of its size; chunks are kept for the life of the process.
// Under AddressSanitizer components come from the ordinary heap, so that a use after removal
// is still caught.

#include <cstddef>

namespace engine::pool {

void* allocate(std::size_t size);
void release(void* block, std::size_t size) noexcept;

}  // namespace engine::pool
