#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "app/ChildProcess.h"

namespace cindral::app::testing {

// The player built beside the test program. Process-wide state outlives a play (registries,
// caches), so a play that must be a fresh one, or continue a slot as a new process would, runs
// in a process of its own.
inline std::filesystem::path PlayerPath() { return ChildProcess::Self().parent_path() / "cindral"; }

// Runs the player with these arguments, its output to `log`; its exit code, -1 when it did not
// start or did not exit.
inline int Spawn(const std::vector<std::string>& args, const std::filesystem::path& log) {
  ChildProcess child;
  std::string why;
  if (!child.Start(args, log, &why)) return -1;
  return child.Wait();
}

}  // namespace cindral::app::testing
