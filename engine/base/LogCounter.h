#pragma once

#include <functional>
#include <mutex>
#include <string>

#include "engine/base/Log.h"

namespace engine {

// Text put before each echoed log line (the player's frame and game time); none when empty.
void SetLogEchoPrefix(std::function<std::string()> prefix);

// Echoed lines that could not be written (a full disk, a closed stream) since the last reset,
// with the reason of the first into `why`: a command whose log is lost must not read as done.
int LogEchoLostLines(std::string* why = nullptr);
void ResetLogEchoLostLines();

// Counts the log lines at or above a level while it lives, keeping the first: a run's failures
// reach its exit code through it.
class LogCounter {
 public:
  explicit LogCounter(LogLevel level = LogLevel::kError);
  ~LogCounter();
  LogCounter(const LogCounter&) = delete;
  LogCounter& operator=(const LogCounter&) = delete;

  int Count() const;
  std::string First() const;

 private:
  mutable std::mutex mutex_;
  LogLevel level_;
  int count_ = 0;
  std::string first_;
  int sink_id_ = 0;
};

}  // namespace engine
