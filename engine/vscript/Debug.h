#pragma once

namespace engine {

// The engine's debug pause. An editor would pause the player; here it is a flag of the current
// World that the headless player reads (and clears when it has acted on it).
class Debug {
 public:
  static void Break();
  static bool IsBreakRequested();
  static void ClearBreak();
};

}  // namespace engine
