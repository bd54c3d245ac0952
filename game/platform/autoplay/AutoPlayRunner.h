#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Event.h"
#include "engine/base/Ref.h"
#include "engine/base/TypeRegistry.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Coroutine.h"
#include "engine/scene/SceneManager.h"
#include "game/platform/autoplay/AutoPlayScript.h"
#include "game/save/SaveSlotManager.h"

namespace cindral {

class AutoPlayAreaLog;
class AutoPlayHintAsker;
class AutoPlayToucher;
class AutoPlayWrongDropper;
class Face;

// A checkpoint the run reached: the area it was in ("Hub" outside the areas), its name, and
// the digest of what a save would write at that moment.
struct AutoPlayCheckpoint {
  std::string area;
  std::string name;
  uint64_t hash = 0;
  bool repeated = false;  // the slot had it before
  std::string state;      // the canonical text the digest is of, when the runner keeps them

  // "[Foyer] 'Door open' 0123456789abcdef"
  std::string ToString() const;
};

struct AutoPlaySectionEnd {
  uint64_t hash = 0;
  int input_blocks = 0;  // the game controller's, 0 without one
  std::string state;     // the canonical text the digest is of (SaveStateDigest)
};

// Plays the game unattended from scripts, a development tool: once the front end is ready and
// the start delay has passed, for each script it loads the game
// scene, waits for the game to settle, and plays each section (from a fresh game scene, after
// an optional developer save): its steps focus faces, go back to parent faces or run actions,
// each followed by a wait for an idle game and an optional screenshot. At the end it writes the
// list of screenshots and quits. It idles while the developer tools are switched off.
//
// A script may instead start in the scene that is showing (the front end), and a step's wait may
// also wait for a checkpoint or a cross-scene event. Each checkpoint reached is logged with its
// area and the digest of what a save would write then, and so is each section's end.
//
// Beside it an AutoPlayAreaLog tells each area's entry and outcome and, at the run's end, the
// table of the areas and the Level Complete line; the step running is told to an
// AutoPlayErrorWatch, so that the run's failure line names it.
//
// With hint asks on, each checkpoint is followed, before the next step, by an ask for a hint
// as a stuck player makes it (AutoPlayHintAsker beside the runner), told and counted per area.
// With wrong drops on, the game is held between steps to the drops it must refuse
// (AutoPlayWrongDropper beside the runner): each held item onto each receiver of the face shown
// that does not take it, once each. With the touch walk on, the first section's end waits
// for a walk that touches everything a player can touch in one place (AutoPlayToucher beside
// the runner): a side process's, from a saved slot, whose changes are dropped with it.
//
// A step that cannot start (no target, face, prefab, action or game service; an unknown kind)
// and a section whose developer save cannot load are logged, counted failed and skipped.
class AutoPlayRunner : public engine::Behaviour {
 public:
  static constexpr int kBetweenScripts = 0;
  static constexpr int kSettling = 1;
  static constexpr int kSectionStart = 2;
  static constexpr int kSteps = 3;

  static constexpr float kSampleInterval = 2.0f;
  static constexpr float kResumeDelay = 0.1f;
  static constexpr const char* kLogPrefix = "AutoPlay: ";
  static constexpr const char* kScreenshotFolder = "AutoPlayScreenshots";
  static constexpr const char* kListFileName = "AutoPlayScreenshots.txt";
  static constexpr const char* kDefaultLabel = "NoTarget";
  static constexpr const char* kHubAreaName = "Hub";
  // Game seconds a due hint ask holds the next step for the game to settle.
  static constexpr float kHintHoldLimit = 10.0f;

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  void SetScripts(std::vector<AutoPlayScript> scripts) { scripts_ = std::move(scripts); }
  const std::vector<AutoPlayScript>& Scripts() const { return scripts_; }
  float StartDelay() const { return start_delay_; }
  void SetStartDelay(float seconds) { start_delay_ = seconds; }
  float SettleTime() const { return settle_time_; }
  void SetSettleTime(float seconds) { settle_time_ = seconds; }
  int State() const { return state_; }
  // Off by default: the asks change what the game saves (the hint manager's state).
  void SetHintAsks(bool on);
  bool HintAsks() const { return hint_asks_; }
  // Off by default (each is as large as a save): each checkpoint keeps the text its digest is of.
  void SetKeepCheckpointStates(bool on) { keep_checkpoint_states_ = on; }
  AutoPlayHintAsker* HintAsker() const { return hint_asker_.Get(); }
  // Off by default: the drops take game time, so the play's hashes differ.
  void SetWrongDrops(bool on);
  bool WrongDrops() const { return wrong_drops_; }
  AutoPlayWrongDropper* WrongDropper() const { return wrong_dropper_.Get(); }
  // Off by default: the walk changes the game as its touches do. `place`: "Hub" or an area's
  // name; empty: where the game is when the walk begins.
  void SetTouchWalk(bool on, const std::string& place = std::string());
  bool TouchWalk() const { return touch_walk_; }
  AutoPlayToucher* Toucher() const { return toucher_.Get(); }

  // ---- the run's outcome ----
  // True once the list file is written and the quit asked for.
  bool Finished() const { return finished_; }
  int StepsDone() const { return steps_done_; }
  // Steps that could not start, and sections whose developer save did not load.
  int Failures() const { return failures_; }
  // File names of every screenshot, in the order taken.
  const std::vector<std::string>& Screenshots() const { return screenshots_; }
  // Where the run is and what it waits for, for a report when it takes too long.
  std::string Status() const;
  // Where the run is for an area left unfinished: the status while it runs; once over, its
  // last step and what that step waited for.
  std::string WhereNow() const;
  // Ends the areas' log (an area still open is not finished, for this reason) with its table.
  // Once only: the run's end calls it, and the command does when the run breaks off.
  void EndAreaLog(const std::string& why);
  AutoPlayAreaLog* AreaLog() const { return area_log_.Get(); }
  // Every checkpoint reached while the run played, in order, each logged as it came.
  const std::vector<AutoPlayCheckpoint>& Checkpoints() const { return checkpoints_; }
  // A step's condition: it holds in the game, or its checkpoint was reached since the current
  // script started, whether or not a slot stores it (a script may play without a slot).
  bool ConditionHolds(const AutoPlayCondition& condition) const;
  // The state digest and the controller's input blocks at the end of each section, in order.
  const std::vector<AutoPlaySectionEnd>& SectionEnds() const { return section_ends_; }

  static std::string ScreenshotFolderPath();
  static std::string ListFilePath();

  // Starts the next script at the next frame when between scripts.
  void SkipDelay() { timer_ = start_delay_; }
  // Back to the steps; also called by name after a section start without a developer save.
  void ResumeSteps();
  void ScheduleResume() { Invoke("ResumeSteps", kResumeDelay); }

  // No automated touch playing, camera idle, no cutscene, no scene change pending and the screen
  // clear; in the front end (no game controller), the front end open and still.
  static bool IsReady() { return NotReadyReason().empty(); }
  // What keeps IsReady false; empty when ready.
  static std::string NotReadyReason();
  // What keeps the game from being ready for the first script (the front end open and its menu
  // started, or the game scene up; no scene change under way; the screen clear); empty when
  // ready, or when there is no scene loader to wait for. The start delay is counted from then.
  static std::string FrontEndNotReadyReason();
  static void Log(const std::string& message);
  static void LogHeldItems();
  static void LogMemory();
  // A label becomes part of a file name: no path separators, no "..".
  static bool IsSafeLabel(const std::string& label);

  static void RegisterType(engine::TypeBuilder<AutoPlayRunner>& t);

 private:
  void OnSceneLoaded(engine::Object* sender, const engine::SceneEventArgs& args);
  void OnDevSaveLoaded(engine::Object* sender, const engine::EventArgs& args);
  void OnFrameRateSampled(engine::Object* sender, const float& frames_per_second);
  void OnFaceArrived(Face* face);
  void OnCheckpointReached(engine::Object* sender, const CheckpointEventArgs& args);
  // Listens to the slot manager's checkpoints (it comes with the start-up scene).
  void WatchCheckpoints();
  // True while an ask for a hint holds the next step: one runs, or one is due and the game is
  // not yet ready for it.
  bool HoldForHintAsk();
  // True while a wrong drop holds the next step: one plays, or one not yet made is started.
  bool HoldForWrongDrops();
  // True while the touch walk holds the section's end: it walks, or it is due and the game
  // not yet ready for it.
  bool HoldForTouchWalk();
  // What keeps the step's wait from counting: its condition, then the game's readiness.
  std::string StepNotReadyReason() const;

  void UpdateBetweenScripts();
  void UpdateSettling();
  void StartSection();
  void NextStep();
  void FocusFace(const AutoPlayStep& step, engine::GameObject* target);
  void ParentFace(const AutoPlayStep& step, engine::GameObject* target);
  void RunAction(const AutoPlayStep& step, engine::GameObject* target);
  // Waits for the face to arrive, then for the step's wait.
  void AwaitArrival(Face* face);
  // Logs naming the step; the next frame takes the next step.
  void FailStep(const std::string& why);
  void NextSection();
  void LoadGameScene();
  engine::Coroutine StepWait(std::string label, bool capture, float wait);
  void FinishStep(const std::string& label, bool capture);
  void CaptureScreenshot(std::string label);
  void FinishRun();
  const AutoPlaySection* CurrentSection() const;
  // Whether the step running is one that stands for the play before the script.
  bool InEntryStep() const;
  std::string StepName() const;
  // Tells the error watch what is running.
  void TellRunning(std::string what) const;
  // The name under the persistent data folder (alone on an Android player).
  static std::string OutputPath(const std::string& name);

  float start_delay_ = 10.0f;
  std::vector<AutoPlayScript> scripts_;
  float settle_time_ = 2.0f;
  float timer_ = 0.0f;
  std::string game_scene_name_;
  int state_ = kBetweenScripts;
  int script_index_ = -1;
  int section_index_ = -1;
  int step_index_ = -1;
  float step_wait_ = 0.0f;
  bool step_capture_ = false;
  bool section_shot_taken_ = false;
  std::vector<std::string> screenshots_;

  bool awaiting_scene_ = false;
  bool awaiting_dev_save_ = false;
  engine::Ref<Face> awaited_face_;
  engine::ScopedSubscription scene_loaded_;
  engine::ScopedSubscription dev_save_loaded_;
  engine::ScopedSubscription face_arrived_;
  engine::ScopedSubscription frame_rate_;
  AutoPlayCondition step_until_;
  bool in_step_wait_ = false;
  engine::Ref<SaveSlotManager> watched_slots_;
  engine::ScopedSubscription checkpoint_reached_;
  std::vector<AutoPlayCheckpoint> checkpoints_;
  size_t script_checkpoints_from_ = 0;  // the first of checkpoints_ reached in this script
  std::vector<AutoPlaySectionEnd> section_ends_;
  engine::Ref<AutoPlayAreaLog> area_log_;
  bool hint_asks_ = false;
  bool keep_checkpoint_states_ = false;
  engine::Ref<AutoPlayHintAsker> hint_asker_;
  float hint_hold_ = 0.0f;
  bool wrong_drops_ = false;
  engine::Ref<AutoPlayWrongDropper> wrong_dropper_;
  bool touch_walk_ = false;
  engine::Ref<AutoPlayToucher> toucher_;
  std::string last_step_;       // the last step started, named
  std::string last_condition_;  // what it waited for
  bool run_over_ = false;
  bool finished_ = false;
  int steps_done_ = 0;
  int failures_ = 0;
  int shot_count_ = 0;
};

}  // namespace cindral
