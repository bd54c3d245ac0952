#include "engine/io/Profiler.h"

#include <malloc.h>

#include <cstddef>

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer runtime's own count (its interface header is not always installed).
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace engine {

int64_t Profiler::TotalAllocatedMemory() {
#if defined(__SANITIZE_ADDRESS__)
  // The sanitizer's allocator replaces malloc's, and keeps its own count.
  return static_cast<int64_t>(__sanitizer_get_current_allocated_bytes());
#else
  struct mallinfo2 info = mallinfo2();
  return static_cast<int64_t>(info.uordblks + info.hblkhd);
#endif
}

}  // namespace engine
