#pragma once

#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace cindral::app {

// A program run beside this one, its standard output and error to a log file. The player runs
// copies of itself so: a play that must be a fresh one (process-wide state outlives a play) or
// that continues a slot as a new process would.
class ChildProcess {
 public:
  ChildProcess() = default;
  ChildProcess(ChildProcess&& other) noexcept;
  ChildProcess& operator=(ChildProcess&& other) noexcept;
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;
  // A child still running is waited for.
  ~ChildProcess();

  // Starts `args` (the program first) with its output to `log`; false, with why, when it
  // cannot start.
  bool Start(const std::vector<std::string>& args, const std::filesystem::path& log,
             std::string* why);
  bool Running() const { return pid_ > 0 && !code_; }
  // Without waiting: the exit code once it has ended (-1 for a child that did not exit by
  // itself), none while it runs or before it started.
  std::optional<int> Poll();
  // Waits for its end: its exit code, -1 when it did not start or did not exit by itself.
  int Wait();

  // The running program itself.
  static std::filesystem::path Self();

 private:
  pid_t pid_ = -1;
  std::optional<int> code_;
};

}  // namespace cindral::app
