#pragma once

#include <string>

namespace cindral::app {

struct AutoPlayOptions {
  std::string script_file;
  std::string startup_scene;  // empty: "startup.scene.json" beside the script
  std::string data_dir;       // empty: the player's default
  std::string resources_dir;  // empty: the player's default
  float dt = 1.0f / 60.0f;
  float max_seconds = 600.0f;  // of game time
  bool allow_errors = false;   // an error-level log line does not fail the run
  bool log_frames = false;     // each echoed line starts with its frame and game time
};

// `cindral autoplay`: plays the game unattended from a script file with the developer tools on,
// until the script's run ends or the time limit passes.
class AutoPlayCommand {
 public:
  static constexpr const char* kDefaultStartup = "startup.scene.json";

  // Exit codes.
  static constexpr int kAllRan = 0;
  static constexpr int kStepFailed = 1;  // a step or a section failed, the run broke off, or an
                                         // error was logged
  static constexpr int kUnreadable = 2;  // the script (or the start scene) cannot be loaded
  static constexpr int kTimedOut = 3;

  // Under the player's error rule (see ApplyErrorRule).
  static int Run(const AutoPlayOptions& options);

 private:
  static int Play(const AutoPlayOptions& options);
};

}  // namespace cindral::app
