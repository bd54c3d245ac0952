#pragma once

#include "engine/scene/Coroutine.h"

namespace cindral {

// Shared coroutine waits, one per distinct duration ever asked for (the cache only grows), so
// that coroutines waiting every few frames use one wait object each. Durations are exact float
// keys: callers use constant durations. Main thread only.
class WaitForSecondsCache {
 public:
  // The cached wait for exactly that value; a NaN duration is taken as 0, with an error.
  static const engine::WaitForSeconds& Get(float seconds);
  static const engine::WaitForEndOfFrame& EndOfFrame();
  // Distinct durations cached so far.
  static int Size();
};

}  // namespace cindral
