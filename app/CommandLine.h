#pragma once

namespace cindral::app {

// The `cindral` command line: parses the subcommand and its options, refusing values out of
// range with a message naming the limits, and runs it. Returns the process exit code.
class CommandLine {
 public:
  static int Main(int argc, const char* const* argv);
};

}  // namespace cindral::app
