#pragma once

#include <cstdint>

namespace engine {

// Memory figures of the process, as the engine's profiler reports them.
class Profiler {
 public:
  Profiler() = delete;

  // Bytes of heap memory in use now (the allocator's own count).
  static int64_t TotalAllocatedMemory();
};

}  // namespace engine
