/*
 * Turns a set of options into one headless run and its exit code. The options are checked and the
 * World is built with its input and start scene; a loop then steps it at a fixed frame time until
 * a frame count, the touch file, a quit or a failure ends it. Load failures return 2 from where
 * they are found, while logged errors are counted around the whole run and can turn a 0 into a 1.
 * Touch reporting and the log prefix are process-wide settings, so destructors undo them.
 */
#include "app/Player.h"

#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <thread>

#include "app/DemoTools.h"
#include "app/RegisterLevelTypes.h"
#include "engine/RegisterEngineTypes.h"
#include "engine/base/Log.h"
#include "engine/base/LogCounter.h"
#include "engine/base/RegularFile.h"
#include "engine/base/StringUtil.h"
#include "engine/input/ScriptedInputBackend.h"
#include "engine/io/Application.h"
#include "engine/io/RuntimePlatform.h"
#include "engine/scene/SceneFile.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "game/core/GameLayers.h"
#include "game/core/RegisterCoreTypes.h"
#include "game/core/SceneLoader.h"
#include "game/core/TouchRefusal.h"
#include "game/platform/StartupSceneLoader.h"
#include "game/save/SaveManager.h"

namespace cindral::app {

namespace fs = std::filesystem;
using engine::Log;
using engine::Str;

namespace {

std::string DefaultDataDir() {
  // A variable that is set but empty counts as unset: an empty XDG_DATA_HOME falls through to HOME
  // instead of giving the relative path "cindral".
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && *xdg != '\0')
    return (fs::path(xdg) / "cindral").string();
  if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0')
    return (fs::path(home) / ".local" / "share" / "cindral").string();
  return (fs::temp_directory_path() / "cindral").string();
}

}  // namespace

// The body runs before the members are destroyed, so the namer, which holds a raw pointer to the
// script, is dropped while the World that owns the script still exists.
PlayerSession::~PlayerSession() {
  // The report of refused touches is the touch file's.
  if (script != nullptr) {
    TouchRefusal::SetReported(false);
    TouchRefusal::SetSourceNamer({});
  }
}

bool PlayerSession::StartupFailed() const {
  // The flag is set by the handlers Open adds to the start scene's loaders; the static call covers
  // loaders of later scenes. The null test lets a session that never got a World be asked.
  return startup_failed || (world != nullptr && StartupSceneLoader::StartUpFailed());
}

void Player::RegisterTypes() {
  engine::RegisterEngineTypes(engine::TypeRegistry::Global());
  RegisterGameTypes(engine::TypeRegistry::Global());
  RegisterLevelTypes(engine::TypeRegistry::Global());
  RegisterDemoTools(engine::TypeRegistry::Global());
}

// Only the success of the parse matters: the parsed value is dropped, and Open hands the name
// itself to the World's settings.
std::string Player::WhyPlatformUnknown(const std::string& name) {
  if (engine::RuntimePlatform platform; engine::TryParseRuntimePlatform(name, platform))
    return std::string();
  std::vector<std::string> names;
  for (const auto& [known, value] : engine::RuntimePlatformNames()) names.push_back(known);
  return Str("Unknown platform '", name, "': it is one of ", engine::Join(names, ", "));
}

// The scene path, frame time, platform and frame count are checked before the World is made, so
// those refusals leave the session empty. A touch file or scene that fails later leaves a World in
// it for the session to destroy.
int Player::Open(const PlayerOptions& options, PlayerSession& session,
                 const std::function<void()>& before_load) {
  RegisterTypes();

  std::error_code ec;
  fs::path scene_path = fs::absolute(options.scene_file, ec);
  if (std::string why = engine::NotARegularFile(scene_path.string()); ec || !why.empty()) {
    Log::Error(Str("No scene file at '", options.scene_file, "' (", ec ? ec.message() : why, ")"));
    return kLoadFailed;
  }
  // The negated comparison refuses NaN as well as zero and negatives; infinity passes it and is
  // caught by isfinite. Play later divides by this value.
  if (!(options.dt > 0.0f) || !std::isfinite(options.dt)) {
    Log::Error(Str("The frame time must be positive, not ", options.dt));
    return kLoadFailed;
  }
  if (std::string unknown = WhyPlatformUnknown(options.platform); !unknown.empty()) {
    Log::Error(unknown);
    return kLoadFailed;
  }
  if (options.frames < -1) {
    Log::Error(Str("The frame count cannot be negative, not ", options.frames));
    return kLoadFailed;
  }

  engine::WorldSettings settings;
  settings.persistent_data_path = options.data_dir.empty() ? DefaultDataDir() : options.data_dir;
  // A folder that exists already is no error, so a second run on the same data folder can continue
  // the first one's saves.
  fs::create_directories(settings.persistent_data_path, ec);
  if (ec) {
    Log::Error(Str("Cannot create the data folder '", settings.persistent_data_path, "'"));
    return kLoadFailed;
  }
  // For /a/demo/startup.scene.json the defaults are /a/demo/resources and /a/demo/streaming; only
  // the first can be moved by an option.
  fs::path content = scene_path.parent_path();
  settings.resources_path =
      options.resources_dir.empty() ? (content / "resources").string() : options.resources_dir;
  settings.streaming_assets_path = (content / "streaming").string();
  settings.scene_folders.push_back(content.string());
  settings.screen_width = options.screen_width;
  settings.screen_height = options.screen_height;
  settings.platform = options.platform;

  session.world = std::make_unique<engine::World>(settings);
  engine::World& world = *session.world;
  world.Scenes().AddSource(engine::SceneFile::FolderSource(content.string()));
  GameLayers::Name();

  auto input = std::make_unique<engine::ScriptedInputBackend>();
  // Taken before the backend is moved into the World; the pointer is good only while that World
  // lives.
  session.script = input.get();
  if (!options.input_file.empty() && !session.script->LoadFile(options.input_file))
    return kLoadFailed;
  // Playing by a touch file, each touch the game refuses is said, naming its line.
  if (!options.input_file.empty()) {
    TouchRefusal::SetReported(true);
    engine::ScriptedInputBackend* script = session.script;
    TouchRefusal::SetSourceNamer(
        [script](int finger_id) { return script->WhereTouchCameFrom(finger_id); });
  }
  world.SetInputBackend(std::move(input));
  if (before_load) before_load();

  std::string scene_name = scene_path.filename().string();
  // The longer ending must come first: Tiny.scene.json ends with both, and trying .json first
  // would name the scene Tiny.scene.
  for (const char* ext : {".scene.json", ".json"}) {
    if (engine::EndsWith(scene_name, ext)) {
      scene_name.resize(scene_name.size() - std::string(ext).size());
      break;
    }
  }
  world.Scenes().RegisterBuilder(scene_name, engine::SceneFile::FileBuilder(scene_path.string()));
  Log::Info(Str("Loading scene ", scene_name));
  if (world.Scenes().LoadSceneNow(scene_name, engine::LoadSceneMode::kSingle) == nullptr ||
      !world.Scenes().FailedBuilds().empty()) {
    Log::Error(Str("The scene file '", options.scene_file, "' cannot be loaded"));
    return kLoadFailed;
  }
  // A start-up that gives up leaves the game unstarted: the run has failed.
  for (StartupSceneLoader* startup : engine::FindObjectsOfType<StartupSceneLoader>(true)) {
    // The handler holds a reference to the session, so the session must stay at its address while
    // the World lives.
    startup->LoadFailed.Add(startup, [&session](engine::Object*, const engine::EventArgs&) {
      session.startup_failed = true;
    });
  }
  return kRan;
}

int ApplyErrorRule(int code, const engine::LogCounter& errors, bool allow_errors) {
  return ApplyErrorRule(code, errors, allow_errors, std::string());
}

int ApplyErrorRule(int code, const engine::LogCounter& errors, bool allow_errors,
                   const std::string& first_origin) {
  if (allow_errors || errors.Count() == 0) return code;
  // A run failed already is told where its first error came from when that is known.
  if (code != 0 && first_origin.empty()) return code;
  // Not an error line itself: the count is what it reports.
  Log::Warning(Str("The run logged ", errors.Count(), " error line(s), the first: \"",
                   errors.First(), "\"", first_origin.empty() ? "" : " (from " + first_origin + ")",
                   code != 0
                       ? Str("; it ends with exit code ", code)
                       : std::string("; it ends with exit code 1 (--allow-errors ignores them)")));
  // With errors counted and not allowed, 0 becomes 1, while a 2 from a failed load stays 2.
  return code != 0 ? code : 1;
}

namespace {

// State shared by the threads that log, hence the atomics. The main thread is whichever one
// constructs the clock.
struct FrameClock {
  std::thread::id main_thread = std::this_thread::get_id();
  std::atomic<int> frame{0};
  std::atomic<double> time{0.0};
};

}  // namespace

FrameLogPrefix::FrameLogPrefix() {
  // The callback shares ownership of the clock, so the clock lives as long as the callback does,
  // whatever happens to the FrameLogPrefix.
  auto clock = std::make_shared<FrameClock>();
  engine::SetLogEchoPrefix([clock] {
    // Other threads (the save writer) show the main thread's frame as last seen.
    if (std::this_thread::get_id() == clock->main_thread && engine::World::Current() != nullptr) {
      clock->frame = engine::Time::FrameCount();
      clock->time = engine::Time::TimeAsDouble();
    }
    char text[48];
    // Frame 12 at 0.2 s gives "[f12 0.200s] ".
    std::snprintf(text, sizeof text, "[f%d %.3fs] ", clock->frame.load(), clock->time.load());
    return std::string(text);
  });
}

FrameLogPrefix::~FrameLogPrefix() { engine::SetLogEchoPrefix({}); }

int Player::Run(const PlayerOptions& options) {
  // Made before Play and read after it returns, so errors logged while the session is torn down
  // count too.
  engine::LogCounter errors;
  std::optional<FrameLogPrefix> prefix;
  if (options.log_frames) prefix.emplace();
  return ApplyErrorRule(Play(options), errors, options.allow_errors);
}

int Player::Play(const PlayerOptions& options) {
  PlayerSession session;
  if (int opened = Open(options, session); opened != kRan) return opened;
  engine::World& world = *session.world;
  engine::ScriptedInputBackend* script = session.script;

  int frames = options.frames;
  int played = 0;
  // At 0.1 s a frame this is 10. The countdown starts once the script has finished, so a last
  // event at frame 6 ends the run after 16 frames.
  int settle = static_cast<int>(std::ceil(kSettleSeconds / options.dt));
  int limit = frames >= 0 ? frames : kDefaultFrames;
  bool scripted = !options.input_file.empty();
  bool cut_short = false;
  while (true) {
    // A count of 0 stops here before any step: the scene is loaded but never played.
    if (frames >= 0 && played >= frames) break;
    if (frames < 0) {
      if (scripted && script->Finished()) {
        if (settle-- <= 0) break;
      } else if (!scripted && played >= limit) {
        break;
      }
      // A script whose waits never end: stop, and say that its later events are dropped. One
      // whose events all played loses only the settling time after them, which is no fault.
      if (played >= kScriptFrameLimit && scripted && script->Finished()) {
        Log::Info(Str("The touch file's events all played; the run stops at the limit of ",
                      kScriptFrameLimit, " frames, within the second after the last one"));
        break;
      }
      // Only a touch file's run gets this far, since one without a script stopped at
      // kDefaultFrames, well below this limit.
      if (played >= kScriptFrameLimit) {
        Log::Warning(Str("The touch file's events did not all play within ", kScriptFrameLimit,
                         " frames (", script->EventCount() - script->DeliveredCount(), " of ",
                         script->EventCount(), " left); the run stops (give --frames to play "
                         "longer)"));
        cut_short = true;
        break;
      }
    }
    // Tested before the step, so the frame that asked to quit is completed and counted, and no
    // further one runs.
    if (engine::Application::QuitRequested()) break;
    world.Step(options.dt);
    ++played;
    // The failure checks follow every step, so a run stops on the frame that failed. Their returns
    // skip the "Played" line and the final save below.
    if (!world.Scenes().FailedBuilds().empty()) {
      Log::Error(Str("The scene ", world.Scenes().FailedBuilds().front(),
                     " cannot be loaded; the run stops after ", played, " frames"));
      return kLoadFailed;
    }
    if (session.StartupFailed()) {
      Log::Error(Str("The game did not start; the run stops after ", played, " frames"));
      return kLoadFailed;
    }
    if (SceneLoader::TargetLoadFailed()) {
      Log::Error(
          Str("A scene the game changed to did not load; the run stops after ", played, " frames"));
      return kLoadFailed;
    }
  }
  // Cut short on purpose, still a cut: the events not played are told.
  if (scripted && frames >= 0 && !script->Finished())
    Log::Warning(Str("--frames ", frames, " left ", script->EventCount() - script->DeliveredCount(),
                     " of the touch file's ", script->EventCount(),
                     " events unplayed, the first at line ", script->NextEventLine()));
  Log::Info(Str("Played ", played, " frames"));
  // A save asked for in the last frames is written now; the run fails when it is not.
  if (SaveManager* saves = SaveManager::Instance(); saves != nullptr && !saves->FinishSaves()) {
    Log::Error("The run's last save failed");
    return kFailed;
  }
  return cut_short ? kFailed : kRan;
}

}  // namespace cindral::app
