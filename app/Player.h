#pragma once

#include <functional>
#include <memory>
#include <string>

namespace engine {
class LogCounter;
class ScriptedInputBackend;
class World;
}  // namespace engine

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
  bool allow_errors = false;  // an error-level log line does not fail the run
  bool log_frames = false;    // each echoed line starts with its frame and game time
};

// A World made from the options, with its start scene loaded.
struct PlayerSession {
  bool startup_failed = false;  // outlives the world, whose objects report to it
  std::unique_ptr<engine::World> world;
  engine::ScriptedInputBackend* script = nullptr;
  ~PlayerSession();
  // The start scene's loader, or one of a start scene after it, gave up.
  bool StartupFailed() const;
};

// The headless player: loads a scene file, steps it with scripted input and echoes the log.
class Player {
 public:
  static constexpr int kDefaultFrames = 300;
  // Without --frames, a touch file's run stops here even if its events have not all played.
  static constexpr int kScriptFrameLimit = 100000;
  // Frames played after the last scripted event, so its consequences show in the log.
  static constexpr float kSettleSeconds = 1.0f;

  // Exit codes of Run.
  static constexpr int kRan = 0;
  static constexpr int kFailed = 1;      // an error was logged, the run's last save was not
                                         // written, or a touch file's events were cut short
  static constexpr int kLoadFailed = 2;  // a scene (or the input) could not be loaded, or the
                                         // game's start-up gave up

  // Plays under the error rule: an error-level line in the log makes a run that would end with
  // kRan end with kFailed, unless the options allow errors.
  static int Run(const PlayerOptions& options);
  // Registers every type a scene file may name: the engine's, the game's, the areas' and the
  // demo's. The commands that read scene files all call it, so they all know the same types.
  static void RegisterTypes();
  // Empty for a platform's name the game knows; else the refusal, naming the known ones.
  static std::string WhyPlatformUnknown(const std::string& name);
  // Registers the types, makes the World, runs `before_load` and loads the scene file. kRan, or
  // kLoadFailed (logged).
  static int Open(const PlayerOptions& options, PlayerSession& session,
                  const std::function<void()>& before_load = {});

 private:
  static int Play(const PlayerOptions& options);
};

// The error rule of the commands that play: with errors not allowed, a run that logged an
// error-level line and would end with 0 ends with 1 instead (said in the log, naming the first
// line); other codes stand.
int ApplyErrorRule(int code, const engine::LogCounter& errors, bool allow_errors);
// The same, the line also saying where the first error line came from; when that is known the
// line is written for a run failed already too (its code stands).
int ApplyErrorRule(int code, const engine::LogCounter& errors, bool allow_errors,
                   const std::string& first_origin);

// While it lives, each echoed line starts with the frame and the game time it was logged at.
class FrameLogPrefix {
 public:
  FrameLogPrefix();
  ~FrameLogPrefix();
  FrameLogPrefix(const FrameLogPrefix&) = delete;
  FrameLogPrefix& operator=(const FrameLogPrefix&) = delete;
};

}  // namespace cindral::app
