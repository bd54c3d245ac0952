#pragma once

#include <string>

namespace cindral::app {

struct PlayerOptions {
  std::string scene_file;
  std::string input_file;  // empty: no scripted input
  int frames = -1;         // -1: until the input script is done (or kDefaultFrames); no less
  float dt = 1.0f / 60.0f;
  std::string data_dir;       // the persistent data folder; empty: a default per user
  std::string resources_dir;  // empty: "resources" beside the scene file, when present
  int screen_width = 1024;
  int screen_height = 768;
  std::string platform = "IPhonePlayer";
};

// The headless player: loads a scene file, steps it with scripted input and echoes the log.
class Player {
 public:
  static constexpr int kDefaultFrames = 300;
  // Frames played after the last scripted event, so its consequences show in the log.
  static constexpr float kSettleSeconds = 1.0f;

  // Exit codes of Run.
  static constexpr int kRan = 0;
  static constexpr int kSaveFailed = 1;  // the run's last save was not written
  static constexpr int kLoadFailed = 2;  // a scene (or the input) could not be loaded, or the
                                         // game's start-up gave up

  static int Run(const PlayerOptions& options);
};

}  // namespace cindral::app
