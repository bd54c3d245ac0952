/*
 * Plays an automated-play script in a freshly opened game and turns the outcome into an exit code,
 * a report and optional result files; it also lists a script file's scripts and the checkpoints
 * that the content declares. Run checks the output files first, then lets Play load the script,
 * open the player and step the world until the runner finishes, the game stops or time runs out.
 * While Play works, a log sink collects the hash lines, and Run later pairs them by position with
 * the state texts that Play put in the report. Play reads the declared checkpoints before it opens
 * the session, because that needs a World of its own.
 */
#include "app/AutoPlayCommand.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>

#include "app/DemoDirector.h"
#include "app/GameScenes.h"
#include "app/LevelLinks.h"
#include "app/Player.h"
#include "app/SceneObjectNames.h"
#include "app/TouchEverything.h"
#include "engine/base/Log.h"
#include "engine/base/LogCounter.h"
#include "engine/base/RegularFile.h"
#include "engine/base/StringUtil.h"
#include "engine/io/Application.h"
#include "engine/io/FileUtil.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/core/FrameRateSampler.h"
#include "game/frontend/ScreenshotCapture.h"
#include "game/platform/DebugMenu.h"
#include "game/platform/autoplay/AutoPlayAreaLog.h"
#include "game/platform/autoplay/AutoPlayErrorWatch.h"
#include "game/platform/autoplay/AutoPlayRunner.h"
#include "game/platform/autoplay/AutoPlayScriptFile.h"
#include "game/save/SaveManager.h"

namespace cindral::app {

using engine::Log;
using engine::Str;

// Expects the line with the runner's log prefix already removed. "Section 1 done, state ..."
// passes, while "Script 1 done in scene FrontEnd" does not, since a script line counts only when
// it ends with "' starts".
bool AutoPlayReport::IsHashLine(const std::string& line) {
  auto starts = [&](const char* text) { return line.rfind(text, 0) == 0; };
  auto ends = [&](const std::string& text) {
    // The length is compared first because the sizes are unsigned: for a line shorter than the
    // text the subtraction would wrap and compare would throw.
    return line.size() >= text.size() &&
           line.compare(line.size() - text.size(), text.size(), text) == 0;
  };
  return starts("Checkpoint [") ||
         (starts("Section ") && line.find(" done, state ") != std::string::npos) ||
         (starts("Script ") && ends("' starts"));
}

namespace {

// Gathers the runner's hash lines while it lives.
class HashLineSink {
 public:
  // The sink captures this, so the object must stay at one address while registered; that is why
  // copying is deleted below.
  explicit HashLineSink(std::vector<std::string>& lines) : lines_(lines) {
    id_ = Log::AddSink([this](const engine::LogEntry& entry) {
      // Info entries that begin with the runner's prefix are considered, and the prefix is cut off
      // before the test because IsHashLine matches from the start of the line.
      const std::string prefix = AutoPlayRunner::kLogPrefix;
      if (entry.level != engine::LogLevel::kInfo || entry.message.rfind(prefix, 0) != 0) return;
      std::string line = entry.message.substr(prefix.size());
      if (!AutoPlayReport::IsHashLine(line)) return;
      // Log entries may arrive from more than one thread, so the append is locked; the filtering
      // above works on local data and needs no lock.
      std::lock_guard<std::mutex> lock(mutex_);
      lines_.push_back(std::move(line));
    });
  }
  ~HashLineSink() { Log::RemoveSink(id_); }
  HashLineSink(const HashLineSink&) = delete;
  HashLineSink& operator=(const HashLineSink&) = delete;

 private:
  // Owned by the caller and must outlive the sink. The mutex covers the sink's own appends only,
  // so the caller reads the lines after the sink is gone.
  std::vector<std::string>& lines_;
  std::mutex mutex_;
  int id_ = 0;
};

// A listing that cannot be written is no listing: said, and the command fails.
bool WrittenToStandardOutput(const std::string& text, const char* what) {
  std::string why;
  if (engine::FileUtil::WriteToStream(stdout, text, &why)) return true;
  Log::Error(Str("Cannot write ", what, " to standard output (", why, ")"));
  return false;
}

// Opening for append creates a missing file and leaves existing content alone, so a call with no
// lines doubles as a test that the file can be written. The flush comes before the result is read,
// so that a failed write shows in the stream's state.
bool AppendLines(const std::string& path, const std::vector<std::string>& lines) {
  std::ofstream out(path, std::ios::app);
  for (const std::string& line : lines) out << line << '\n';
  out.flush();
  return static_cast<bool>(out);
}

}  // namespace

// The error counter and the first-error watch are made before anything can log, and the error rule
// is applied last, so errors from the file checks and the result writing fall within their
// lifetime too.
int AutoPlayCommand::Run(const AutoPlayOptions& options, AutoPlayReport* report) {
  engine::LogCounter errors;
  AutoPlayErrorWatch first_error;
  std::optional<FrameLogPrefix> prefix;
  // Held in an optional so that the prefix, when asked for, lasts until Run returns.
  if (options.log_frames) prefix.emplace();
  AutoPlayReport own;
  AutoPlayReport& filled = report != nullptr ? *report : own;
  // A report the caller reuses is emptied first; otherwise lines and states of an earlier run
  // would be mixed with this one's.
  filled = AutoPlayReport{};
  // A hash list or an area table that cannot be used is found before the run, not after it;
  // either may be missing (it is made), but what is there must be a regular file: a named pipe
  // would hold the run, and a device would be replaced by the table.
  for (auto [file, what] : {std::pair{&options.hash_list_file, "hash list"},
                            std::pair{&options.section_states_file, "section states file"},
                            std::pair{&options.checkpoint_states_file, "checkpoint states file"},
                            std::pair{&options.area_table_file, "area table"},
                            std::pair{&options.touch_results_file, "touch results file"},
                            std::pair{&options.touch_everything_file, "touch table"}}) {
    if (file->empty()) continue;
    if (std::string why = engine::NotARegularFile(*file, engine::IfMissing::kAllow); !why.empty()) {
      Log::Error(Str("The ", what, " '", *file, "' cannot be used: ", why, "; nothing is played"));
      return kUnreadable;
    }
  }
  // These three files are appended to, so an empty append proves them writable. A missing file is
  // therefore created here and stays behind, empty, even if Play then refuses the script.
  for (auto [file, what] : {std::pair{&options.hash_list_file, "hash list"},
                            std::pair{&options.section_states_file, "section states file"},
                            std::pair{&options.checkpoint_states_file, "checkpoint states file"}}) {
    if (!file->empty() && !AppendLines(*file, {})) {
      Log::Error(Str("The ", what, " '", *file, "' cannot be written; nothing is played"));
      return kUnreadable;
    }
  }
  int code;
  {
    // The inner scope ends the sink before the hash lines are read below, so nothing can append to
    // the vector while it is being written out.
    HashLineSink sink(filled.hash_lines);
    code = Play(options, filled);
  }
  if (!options.hash_list_file.empty() && !AppendLines(options.hash_list_file, filled.hash_lines))
    Log::Error(Str("The hash list could not be written to '", options.hash_list_file, "'"));
  // Each state text after the hash line it belongs to (those that start with `lead`).
  auto write_states = [&](const std::string& file, const char* lead,
                          const std::vector<std::string>& texts, const char* what) {
    // The nth hash line starting with the lead takes the nth text. With lines "Script 'x' starts",
    // "Section 1 done, state ...", "Checkpoint [...", "Section 2 done, state ..." and texts {a,
    // b}, the lead "Section " gives: the section 1 line, a, the section 2 line, b. A line with no
    // text left is dropped, so the texts must be in the order in which their lines were logged.
    if (file.empty()) return;
    std::vector<std::string> states;
    size_t next = 0;
    for (const std::string& line : filled.hash_lines) {
      if (line.rfind(lead, 0) != 0 || next >= texts.size()) continue;
      states.push_back(line);
      std::string text = texts[next++];
      if (!text.empty() && text.back() == '\n') text.pop_back();  // AppendLines ends each line
      states.push_back(std::move(text));
    }
    if (!AppendLines(file, states))
      Log::Error(Str("The ", what, " could not be written to '", file, "'"));
  };
  write_states(options.section_states_file, "Section ", filled.section_states, "section states");
  write_states(options.checkpoint_states_file, "Checkpoint ", filled.checkpoint_states,
               "checkpoint states");
  if (!options.touch_results_file.empty() &&
      !WriteTouchResults(options.touch_results_file, options.touch_walk, filled.touch_outcomes))
    Log::Error(Str("The touch results could not be written to '", options.touch_results_file, "'"));
  // Comes after the writes above, so a result file that could not be written has already logged
  // its error when the rule decides the final code.
  return ApplyErrorRule(code, errors, options.allow_errors, first_error.FirstOrigin());
}

// Loads the file without opening a player. The names are gathered into one string, one per line in
// file order, so a file that cannot be used prints no partial list.
int AutoPlayCommand::ListScripts(const std::string& script_file) {
  std::string why;
  std::optional<AutoPlayScriptFile> file = AutoPlayScriptFile::Load(script_file, &why);
  if (!file) {
    Log::Error(Str("The automated-play script '", script_file, "' cannot be used: ", why));
    return kUnreadable;
  }
  std::string names;
  for (const AutoPlayScript& script : file->scripts) names += script.name + "\n";
  if (!WrittenToStandardOutput(names, "the script names")) return kUnreadable;
  return kAllRan;
}

// Looks at scene files directly in the content directory and at any depth under its "streaming"
// folder; scenes in other subfolders are not seen. The result is a set, so a type hosted by
// several scenes appears once.
std::set<std::string> AutoPlayCommand::SceneComponentTypes(const std::string& content_dir) {
  namespace fs = std::filesystem;
  std::vector<fs::path> files;
  std::error_code ec;
  // With the error code passed, a directory that cannot be opened gives an empty iteration instead
  // of an exception.
  for (const fs::directory_entry& entry : fs::directory_iterator(content_dir, ec))
    if (engine::EndsWith(entry.path().filename().string(), ".scene.json"))
      files.push_back(entry.path());
  fs::recursive_directory_iterator it(fs::path(content_dir) / "streaming", ec), end;
  // An error while advancing ends the walk, and the files found up to then are still used.
  for (; !ec && it != end; it.increment(ec))
    if (engine::EndsWith(it->path().filename().string(), ".scene.json"))
      files.push_back(it->path());
  std::set<std::string> types;
  for (const fs::path& file : files) {
    // What does not read is the run's to report as it loads the scene.
    std::string text;
    if (!engine::ReadRegularFile(file.string(), text)) continue;
    // With exceptions turned off, malformed JSON comes back as a discarded value, which is not an
    // object, so the next line skips it.
    nlohmann::json scene = nlohmann::json::parse(text, nullptr, false);
    if (!scene.is_object() || !scene.contains("objects")) continue;
    ForEachSceneObject(scene["objects"], [&types](const nlohmann::json& object) {
      if (auto components = object.find("components");
          components != object.end() && components->is_array())
        for (const nlohmann::json& c : *components)
          if (c.is_object() && c.contains("type") && c["type"].is_string())
            types.insert(c["type"].get<std::string>());
    });
  }
  return types;
}

// An empty content_dir means no filter: every declared row is returned. Otherwise the rows are
// narrowed to what the scenes in that directory host.
std::vector<AutoPlayDeclaredCheckpoint> AutoPlayCommand::DeclaredCheckpoints(
    const std::string& content_dir) {
  Player::RegisterTypes();
  // A World is made only when none is current, and it ends with this call, so the caller can
  // create the game's World afterwards.
  std::optional<engine::World> own;
  if (engine::World::Current() == nullptr) own.emplace();
  // Unset and empty differ here: unset passes a null filter and keeps all rows, while an empty set
  // means the content hosts nothing.
  std::optional<std::set<std::string>> hosted;
  if (!content_dir.empty()) hosted = SceneComponentTypes(content_dir);
  std::vector<AutoPlayDeclaredCheckpoint> declared;
  for (const LevelLinks::Checkpoint& row :
       LevelLinks::DeclaredCheckpointRows(hosted ? &*hosted : nullptr)) {
    // The game scene's graphs run at the hub.
    const GameScenePlan* plan = GameScenes::Find(row.scene);
    // A scene whose plan is not an area is reported under the hub's name; a scene with no plan
    // keeps its own name.
    bool hub = plan != nullptr && !plan->area;
    declared.push_back({hub ? AutoPlayRunner::kHubAreaName : row.scene, row.graph, row.name});
  }
  // The demo's director saves its own checkpoint at the hub, once an area is left.
  const engine::TypeInfo* director = engine::TypeRegistry::Global().Find(typeid(DemoDirector));
  // The director's checkpoint is added only for a given content directory that hosts it, so the
  // unfiltered listing leaves it out.
  if (hosted && director != nullptr && hosted->count(director->Name()) != 0)
    declared.push_back({AutoPlayRunner::kHubAreaName, director->Name(), DemoDirector::kCheckpoint});
  return declared;
}

// Each row is area, graph and name separated by tabs, for example "Kitchen", "KIT_Stove",
// "KIT_StoveLit". No directory is passed, so the list is unfiltered.
int AutoPlayCommand::ListCheckpoints() {
  std::string rows;
  for (const AutoPlayDeclaredCheckpoint& each : DeclaredCheckpoints())
    rows += Str(each.area, "\t", each.graph, "\t", each.name, "\n");
  if (!WrittenToStandardOutput(rows, "the checkpoints")) return kUnreadable;
  return kAllRan;
}

// Everything that can be refused is checked before the first world step and returns kUnreadable.
// Once stepping starts, the result is kTimedOut, kStepFailed or kAllRan.
int AutoPlayCommand::Play(const AutoPlayOptions& options, AutoPlayReport& report) {
  std::string why;
  std::optional<AutoPlayScriptFile> file = AutoPlayScriptFile::Load(options.script_file, &why);
  if (!file) {
    Log::Error(Str("The automated-play script '", options.script_file, "' cannot be used: ", why));
    return kUnreadable;
  }
  if (!options.script_names.empty()) {
    std::vector<AutoPlayScript> chosen;
    // All requested names are checked before any script is moved, so one unknown name refuses the
    // whole run.
    for (const std::string& name : options.script_names) {
      bool known = false;
      for (const AutoPlayScript& script : file->scripts) known = known || script.name == name;
      if (!known) {
        Log::Error(Str("The automated-play script '", options.script_file,
                       "' has no script named '", name, "'"));
        return kUnreadable;
      }
    }
    // The outer loop follows the file, so the file's order wins over the order of the request: for
    // scripts A, B, C and names {C, A}, A plays first and then C.
    for (AutoPlayScript& script : file->scripts) {
      for (const std::string& name : options.script_names) {
        if (script.name == name) {
          chosen.push_back(std::move(script));
          // Stops after the move: the script's name must not be compared once moved from, and a
          // name requested twice must not add its script twice.
          break;
        }
      }
    }
    file->scripts = std::move(chosen);
  }
  // Written as a negated comparison so that NaN is refused as well as zero and negative limits.
  if (!(options.max_seconds > 0.0f)) {
    Log::Error(Str("The time limit must be positive, not ", options.max_seconds));
    return kUnreadable;
  }

  PlayerOptions player;
  player.scene_file =
      !options.startup_scene.empty()
          ? options.startup_scene
          : (std::filesystem::path(options.script_file).parent_path() / kDefaultStartup).string();
  player.data_dir = options.data_dir;
  player.resources_dir = options.resources_dir;
  player.dt = options.dt;
  // Read before the game's World is made, in one of their own: the game sees none of it. The
  // account is of the content played: the checkpoints of what its scenes host.
  std::error_code ec;
  // The path is made absolute first because a bare file name has an empty parent, and an empty
  // directory would switch the filter off.
  std::vector<AutoPlayDeclaredCheckpoint> declared =
      DeclaredCheckpoints(std::filesystem::absolute(player.scene_file, ec).parent_path().string());
  PlayerSession session;
  // The switch is read as the start scene wakes.
  if (Player::Open(player, session, [] { DebugMenu::SetEnabled(true); }) != Player::kRan)
    return kUnreadable;
  // A developer save is read from the content, as an include is: one whose file a symbolic link
  // leads out of the content to is refused before anything plays.
  for (size_t s = 0; s < file->scripts.size(); ++s) {
    // Only scripts left after the selection above are checked. The message counts sections from
    // one, hence c + 1.
    const AutoPlayScript& script = file->scripts[s];
    for (size_t c = 0; c < script.sections.size(); ++c) {
      const std::string& dev_save = script.sections[c].dev_save;
      if (dev_save.empty()) continue;
      if (std::string out = SaveManager::WhyDevSaveLeadsOut(dev_save, true); !out.empty()) {
        Log::Error(Str("The automated-play script '", options.script_file, "' cannot be used: '",
                       script.name, "', section ", c + 1, ": the developer save '", dev_save,
                       "' lies outside the streaming assets (", out, "); nothing is played"));
        return kUnreadable;
      }
    }
  }
  if (!file->InstallPrefabs()) {
    Log::Error(Str("The prefabs of '", options.script_file, "' cannot be built"));
    return kUnreadable;
  }

  // The runner shares its object with the frame rate sampler and the screenshot capture. It is
  // fully configured below before the first Step.
  engine::GameObject* host = engine::GameObject::Create("AutoPlayRunner");
  host->AddComponent<FrameRateSampler>();
  host->AddComponent<ScreenshotCapture>();
  auto* added = host->AddComponent<AutoPlayRunner>();
  file->ApplyTo(*added);
  added->SetHintAsks(options.hint_asks);
  added->SetKeepCheckpointStates(!options.checkpoint_states_file.empty());
  added->SetWrongDrops(options.wrong_drops);
  // The start face, the first item and the meant list take effect only when a touch walk is asked
  // for.
  if (!options.touch_walk.empty()) {
    added->SetTouchWalk(true, options.touch_walk);
    if (AutoPlayToucher* toucher = added->Toucher()) {
      toucher->SetStartFace(options.touch_face);
      toucher->SetFirst(options.touch_first);
    }
    if (!options.touch_meant_file.empty()) {
      std::string text;
      if (!engine::ReadRegularFile(options.touch_meant_file, text)) {
        Log::Error(Str("The touch walk's list '", options.touch_meant_file,
                       "' cannot be read; nothing is played"));
        return kUnreadable;
      }
      // One entry per line; blank lines are ignored and repeated ones collapse in the set.
      std::set<std::string> meant;
      for (const std::string& line : engine::Split(text, '\n'))
        if (!line.empty()) meant.insert(line);
      if (AutoPlayToucher* toucher = added->Toucher()) toucher->SetMeant(std::move(meant));
    }
  }
  if (!options.area_table_file.empty()) {
    if (AutoPlayAreaLog* areas = added->AreaLog()) areas->CarryOver(options.area_table_file);
  }
  if (AutoPlayAreaLog* areas = added->AreaLog()) areas->SetDeclaredCheckpoints(std::move(declared));
  // From here on the runner is reached through this reference and tested for null each time, since
  // a Step may destroy its object.
  engine::Ref<AutoPlayRunner> runner(added);

  std::optional<TouchEverythingSides> sides;
  if (!options.touch_everything_file.empty()) {
    TouchEverythingSides::Options side_options;
    side_options.table_file = options.touch_everything_file;
    const std::filesystem::path startup = std::filesystem::absolute(player.scene_file, ec);
    side_options.content_dir = startup.parent_path().string();
    side_options.side_script = (startup.parent_path() / kTouchEverythingScript).string();
    side_options.startup_scene = startup.string();
    side_options.dt = options.dt;
    side_options.log_frames = options.log_frames;
    side_options.most_at_once = options.touch_sides;
    sides.emplace(std::move(side_options));
    if (std::string why; !sides->Open(&why)) {
      Log::Error(Str("The touch-everything mode cannot be used: ", why, "; nothing is played"));
      return kUnreadable;
    }
  }
  // The sides are waited for however the run ends; once it played the whole game, each
  // touchable item left untouched is an error.
  auto finish_sides = [&sides, &runner] {
    // Resetting at the end makes a second call do nothing. A runner or area log that is gone
    // counts as the level not having been completed.
    if (!sides) return;
    AutoPlayRunner* now = runner.Get();
    AutoPlayAreaLog* areas = now != nullptr ? now->AreaLog() : nullptr;
    sides->Finish(areas != nullptr && areas->LevelCompleteCame());
    sides.reset();
  };

  engine::World& world = *session.world;
  // However the run ends, what the touch walk found so far is kept.
  auto keep_touches = [&report, &runner] {
    if (AutoPlayRunner* now = runner.Get(); now != nullptr && now->Toucher() != nullptr)
      report.touch_outcomes = now->Toucher()->Outcomes();
  };
  // Game time, not wall-clock time: each step adds dt, so a limit of 600 s at a dt of 0.02 allows
  // about 30000 steps however long they really take.
  double elapsed = 0.0;
  // Finished is tested before the time limit, so a run that ends on its last permitted step does
  // not time out.
  while (runner.Get() != nullptr && !runner.Get()->Finished() &&
         !engine::Application::QuitRequested()) {
    if (elapsed >= options.max_seconds) {
      Log::Error(Str("The automated play ran out of time after ", options.max_seconds, " s ",
                     runner.Get()->Status()));
      // The area log is closed with its reason before finish_sides runs, which still asks that log
      // whether the level was completed.
      runner.Get()->EndAreaLog("the run timed out");
      keep_touches();
      finish_sides();
      return kTimedOut;
    }
    world.Step(options.dt);
    elapsed += options.dt;
    report.frames += 1;
    // The runner is looked up again because the Step just made may have removed it.
    if (sides && runner.Get() != nullptr) sides->Poll(*runner.Get());
    if (session.StartupFailed() || !world.Scenes().FailedBuilds().empty()) {
      Log::Error(Str("The game could not load its scenes; the automated play stops after ", elapsed,
                     " s"));
      if (AutoPlayRunner* stopped = runner.Get()) stopped->EndAreaLog("the game stopped");
      keep_touches();
      finish_sides();
      return kStepFailed;
    }
  }
  // Pending saves are completed before the results are gathered and the session closes on return.
  if (SaveManager* saves = SaveManager::Instance()) saves->FinishSaves();
  keep_touches();
  finish_sides();
  AutoPlayRunner* done = runner.Get();
  // Reached only when the loop ends by itself. The timeout and failed-load returns skip it, so
  // after those the report has hash lines but no section or checkpoint states, and write_states
  // appends nothing.
  if (done != nullptr) {
    for (const AutoPlaySectionEnd& end : done->SectionEnds())
      report.section_states.push_back(end.state);
    // Same condition as the SetKeepCheckpointStates call above, so the states are read only when
    // the runner was told to keep them.
    if (!options.checkpoint_states_file.empty())
      for (const AutoPlayCheckpoint& checkpoint : done->Checkpoints())
        report.checkpoint_states.push_back(checkpoint.state);
    if (AutoPlayAreaLog* areas = done->AreaLog()) {
      for (const AutoPlayAreaLog::AreaState& state : areas->AreaStates())
        report.area_states.push_back({state.area, state.entered, state.text});
    }
  }
  // The loop also ends on a quit request or when the runner disappears; a quit after the runner
  // has finished still counts as a completed run.
  if (done == nullptr || !done->Finished()) {
    if (done != nullptr) done->EndAreaLog("the game ended first");
    Log::Error(Str("The game ended before the automated play did",
                   done != nullptr ? ", " + done->Status() : std::string()));
    return kStepFailed;
  }
  if (done->Failures() > 0) {
    Log::Error(Str("The automated play ended with ", done->Failures(), " failure(s) and ",
                   done->StepsDone(), " step(s) done"));
    return kStepFailed;
  }
  Log::Info(Str("The automated play ran ", done->StepsDone(), " step(s) and reached ",
                done->Checkpoints().size(), " checkpoint(s); ", done->Screenshots().size(),
                " screenshot(s) are listed in ", AutoPlayRunner::ListFilePath()));
  // Run may still change this result through its error rule, as errors logged during play are not
  // looked at here.
  return kAllRan;
}

}  // namespace cindral::app
