#pragma once

namespace cindral {

// How much of the frame background loading may take; the values are the engine's.
enum class ThreadPriority { kLow = 0, kBelowNormal = 1, kNormal = 2, kHigh = 4 };

}  // namespace cindral
