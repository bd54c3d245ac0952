#pragma once

#include <mutex>
#include <string>

#include "engine/base/Log.h"

namespace cindral {

// While it lives, keeps the run's first error-level log line with where it came from: the
// object the line is about, or for a graph runtime line the graph it names, and the automated
// play's step that was running as it was logged. The run's failure line names both.
// Lines may come from the save writer's thread.
class AutoPlayErrorWatch {
 public:
  AutoPlayErrorWatch();
  ~AutoPlayErrorWatch();
  AutoPlayErrorWatch(const AutoPlayErrorWatch&) = delete;
  AutoPlayErrorWatch& operator=(const AutoPlayErrorWatch&) = delete;

  // The runner tells what it is on: "step 'Focus Front' (script 1, section 2, step 3)", "the
  // start of section 2 of script 1"; empty when no runner runs.
  static void SetRunningStep(std::string step);
  static std::string RunningStep();

  bool HasError() const;
  std::string FirstMessage() const;
  // "the graph 'Foyer', during step 'Focus Front' (script 1, section 2, step 3)"; empty before
  // any error line.
  std::string FirstOrigin() const;

  // What a line is about: its object, else the graph a runtime line names, else empty.
  static std::string SourceOf(const engine::LogEntry& entry);

 private:
  mutable std::mutex mutex_;
  bool has_error_ = false;
  std::string message_;
  std::string source_;
  std::string step_;
  int sink_id_ = 0;
};

}  // namespace cindral
