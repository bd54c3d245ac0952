#pragma once

#include <gtest/gtest.h>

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

}  // namespace cindral::app::testing
