#pragma once

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "engine/base/Log.h"

namespace cindral::app::testing {

// Runs `cindral <args...>` in this process: its exit code, with what it wrote to standard output
// and standard error into `out` and `err` (each left uncaptured when null).
inline int RunCindral(std::vector<std::string> args, std::string* out, std::string* err) {
  args.insert(args.begin(), "cindral");
  std::vector<const char*> argv;
  for (const std::string& a : args) argv.push_back(a.c_str());
  if (out != nullptr) ::testing::internal::CaptureStdout();
  if (err != nullptr) ::testing::internal::CaptureStderr();
  const int code = CommandLine::Main(static_cast<int>(argv.size()), argv.data());
  if (out != nullptr) *out = ::testing::internal::GetCapturedStdout();
  if (err != nullptr) *err = ::testing::internal::GetCapturedStderr();
  // A command may have turned the log's echo on; the next test starts quiet.
  engine::Log::SetEchoToStdout(false);
  return code;
}

// The same with standard output on /dev/full, where every write fails for want of space:
// its exit code, with what it wrote to standard error into `err`.
inline int RunCindralIntoAFullDisk(std::vector<std::string> args, std::string* err) {
  std::fflush(stdout);
  const int kept = ::dup(STDOUT_FILENO);
  const int full = ::open("/dev/full", O_WRONLY | O_CLOEXEC);
  EXPECT_GE(full, 0) << "no /dev/full";
  if (kept < 0 || full < 0) return -1;
  ::dup2(full, STDOUT_FILENO);
  ::close(full);
  const int code = RunCindral(std::move(args), nullptr, err);
  std::fflush(stdout);
  std::clearerr(stdout);
  ::dup2(kept, STDOUT_FILENO);
  ::close(kept);
  return code;
}

}  // namespace cindral::app::testing
