/*
 * Plays a list of scripts as a state machine that Update drives: between scripts, settling,
 * section start, steps. Work that takes time switches the component off and leaves control to an
 * event or a coroutine, which sets the next state and switches it on again; a path out of a wait
 * that forgets this stops the run. Each later section of a script begins with a fresh load of the
 * game scene, and its steps run by index. Failed steps and sections are logged and counted, and
 * play goes on. After the last script the screenshot list is written and the application quits.
 */
#include "game/platform/autoplay/AutoPlayRunner.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <iomanip>
#include <sstream>

#include "engine/base/Log.h"
#include "engine/base/OneLine.h"
#include "engine/base/StringUtil.h"
#include "engine/io/Application.h"
#include "engine/io/FileUtil.h"
#include "engine/io/PrefabLibrary.h"
#include "engine/io/Profiler.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "game/camera/CameraController.h"
#include "game/camera/Face.h"
#include "game/core/CindralController.h"
#include "game/core/FadeManager.h"
#include "game/core/FrameRateSampler.h"
#include "game/core/SceneLoader.h"
#include "game/core/TouchRefusal.h"
#include "game/frontend/MainMenu.h"
#include "game/frontend/ScreenshotCapture.h"
#include "game/nodes/CrossSceneEventManager.h"
#include "game/platform/DebugMenu.h"
#include "game/platform/autoplay/AutoPlayAction.h"
#include "game/platform/autoplay/AutoPlayAreaLog.h"
#include "game/platform/autoplay/AutoPlayErrorWatch.h"
#include "game/platform/autoplay/AutoPlayHintAsk.h"
#include "game/platform/autoplay/AutoPlayTouchEverything.h"
#include "game/platform/autoplay/AutoPlayWrongDrops.h"
#include "game/platform/autoplay/AutoPlayTouches.h"
#include "game/playeraids/InventoryManager.h"
#include "game/puzzles/framework/PuzzleItem.h"
#include "game/save/SaveManager.h"
#include "game/save/SaveSlotManager.h"
#include "game/save/SaveStateDigest.h"

namespace cindral {

using engine::Str;

// The action path wins over the kind, so a face step that also carries an action is named by that
// action. The result goes into logs and StepName only.
std::string AutoPlayStep::ToString() const {
  if (!action.empty()) return action;
  if (kind == static_cast<int>(AutoPlayStepKind::kFocusFace)) return "Focus " + target;
  if (kind == static_cast<int>(AutoPlayStepKind::kParentFace)) return "Parent of " + target;
  return "AutoPlayStep";
}

// Answers from the game's present state and keeps nothing itself. A missing slot manager, event
// manager or puzzle item means the condition does not hold, so a step keeps waiting for it; a
// missing controller counts as free input.
bool AutoPlayCondition::Holds() const {
  switch (kind) {
    case Kind::kNone:
      return true;
    case Kind::kCheckpoint: {
      SaveSlotManager* slots = SaveSlotManager::Instance();
      const SaveSlotInfo* slot = slots != nullptr ? slots->CurrentSlot() : nullptr;
      // The slot stores checkpoints as hashes, so the name is hashed before the search.
      // ConditionHolds adds a second source for this kind.
      return slot != nullptr && std::find(slot->checkpoints.begin(), slot->checkpoints.end(),
                                          SaveSlotInfo::CheckpointHash(name)) !=
                                    slot->checkpoints.end();
    }
    case Kind::kEvent: {
      CrossSceneEventManager* events = CrossSceneEventManager::Instance();
      return events != nullptr && events->HasFired(name);
    }
    case Kind::kInputFree: {
      // Outside the game (the front end) no graph holds the input.
      CindralController* controller = CindralController::Instance();
      return controller == nullptr || !controller->IsInputBlocked();
    }
    case Kind::kActive:
    case Kind::kSolved: {
      engine::GameObject* object = engine::GameObject::Find(name);
      PuzzleItem* item = object != nullptr ? object->GetComponent<PuzzleItem>() : nullptr;
      if (item == nullptr) return false;
      return kind == Kind::kActive ? item->IsActive() : item->IsSolved();
    }
  }
  // A kind outside the enumeration holds, so it cannot block a step.
  return true;
}

std::string AutoPlayCondition::ToString() const {
  switch (kind) {
    case Kind::kNone:
      return "nothing";
    case Kind::kCheckpoint:
      return Str("the checkpoint '", name, "'");
    case Kind::kEvent:
      return Str("the event '", name, "'");
    case Kind::kInputFree:
      return "the input to be free";
    case Kind::kActive:
      return Str("the puzzle item '", name, "' to be active");
    case Kind::kSolved:
      return Str("the puzzle item '", name, "' to be solved");
  }
  return "nothing";
}

// The runner has to outlive the scene loads it asks for itself, hence DontDestroyOnLoad. The area
// log is reused if it already sits on the object and added otherwise.
void AutoPlayRunner::Awake() {
  engine::DontDestroyOnLoad(GetGameObject());
  AutoPlayAreaLog* log = GetGameObject()->GetComponent<AutoPlayAreaLog>();
  if (log == nullptr) log = GetGameObject()->AddComponent<AutoPlayAreaLog>();
  area_log_ = log;
  // The callback holds a checked reference instead of a bare pointer, as the log may ask where
  // play stands after the runner has been destroyed.
  engine::Ref<AutoPlayRunner> self(this);
  log->SetWhereNow([self] {
    AutoPlayRunner* runner = self.Get();
    return runner != nullptr ? runner->WhereNow() : std::string("with the runner gone");
  });
  TellRunning("before the first script");
}

// Switching off only clears the flag that HoldForHintAsk tests; the component stays and is reused
// when asks are switched on again. The area log it is given comes from Awake, so a call before
// Awake would hand over none.
void AutoPlayRunner::SetHintAsks(bool on) {
  hint_asks_ = on;
  if (!on || hint_asker_.Get() != nullptr) return;
  AutoPlayHintAsker* asker = GetGameObject()->GetComponent<AutoPlayHintAsker>();
  if (asker == nullptr) asker = GetGameObject()->AddComponent<AutoPlayHintAsker>();
  asker->SetAreaLog(area_log_.Get());
  hint_asker_ = asker;
}

void AutoPlayRunner::SetWrongDrops(bool on) {
  wrong_drops_ = on;
  if (!on || wrong_dropper_.Get() != nullptr) return;
  AutoPlayWrongDropper* dropper = GetGameObject()->GetComponent<AutoPlayWrongDropper>();
  if (dropper == nullptr) dropper = GetGameObject()->AddComponent<AutoPlayWrongDropper>();
  wrong_dropper_ = dropper;
}

// Unlike the two switches above, a repeated call with on set does not return early: the place is
// passed on each time, also to a toucher that already exists.
void AutoPlayRunner::SetTouchWalk(bool on, const std::string& place) {
  touch_walk_ = on;
  if (!on) return;
  AutoPlayToucher* toucher = toucher_.Get();
  if (toucher == nullptr) toucher = GetGameObject()->GetComponent<AutoPlayToucher>();
  if (toucher == nullptr) toucher = GetGameObject()->AddComponent<AutoPlayToucher>();
  toucher->SetPlace(place);
  toucher_ = toucher;
}

// Returns true while the next step must wait. The walk begins only after the section's last step:
// with 5 steps, index 3 gives 4 < 5 and play goes on, index 4 gives 5 < 5, which is false, and the
// walk may start. There it holds until the game is ready, and if Begin refuses, the section simply
// ends.
bool AutoPlayRunner::HoldForTouchWalk() {
  AutoPlayToucher* toucher = touch_walk_ ? toucher_.Get() : nullptr;
  if (toucher == nullptr || toucher->Walked()) return false;
  if (toucher->IsWalking()) return true;
  // Once, where the first section's steps have brought the game.
  const AutoPlaySection* section = CurrentSection();
  if (section != nullptr && step_index_ + 1 < static_cast<int>(section->steps.size()))
    return false;
  if (!IsReady()) return true;
  if (!toucher->Begin()) return false;
  TellRunning(Str("the touch walk after step ", last_step_.empty() ? StepName() : last_step_));
  return true;
}

// Unlike the touch walk, a game that is not ready does not hold the steps here. A drop already
// running does hold them until it ends.
bool AutoPlayRunner::HoldForWrongDrops() {
  AutoPlayWrongDropper* dropper = wrong_drops_ ? wrong_dropper_.Get() : nullptr;
  if (dropper == nullptr) return false;
  if (dropper->IsDropping()) return true;
  // A player drops only into a game that takes the touch: else the drops wait for a later step.
  if (!IsReady() || !TouchRefusal::WhyTouchesAreRefused().empty()) return false;
  if (!dropper->Begin()) return false;
  TellRunning(Str("a wrong drop after step ", last_step_.empty() ? StepName() : last_step_));
  return true;
}

// Returns true while the next step must wait for a hint ask. The order matters: a running ask
// holds first, then an empty queue lets play go on, then readiness is tested, and the refusal of
// touches comes last.
bool AutoPlayRunner::HoldForHintAsk() {
  AutoPlayHintAsker* asker = hint_asks_ ? hint_asker_.Get() : nullptr;
  if (asker == nullptr) return false;
  if (asker->IsAsking()) return true;
  if (!asker->HasPending()) {
    hint_hold_ = 0.0f;
    return false;
  }
  // A game that does not settle may wait for the next step itself: the ask waits for a later one.
  if (!IsReady()) {
    // The time not ready adds up over calls. Once past the limit the hold gives way, and it keeps
    // giving way at each later call until the game is ready or nothing is pending, since only
    // those two cases set the sum back to zero.
    hint_hold_ += engine::Time::DeltaTime();
    return hint_hold_ <= kHintHoldLimit;
  }
  hint_hold_ = 0.0f;
  // A player closes the message first: the ask waits for the step that frees the touches.
  if (std::string held = TouchRefusal::WhyTouchesAreRefused(); !held.empty()) {
    const AutoPlaySection* section = CurrentSection();
    bool last = section == nullptr || step_index_ + 1 >= static_cast<int>(section->steps.size());
    // After the section's last step no later step can free the touches, so the ask is dropped with
    // its reason. With 3 steps that is index 2, as 2 + 1 >= 3.
    if (last) asker->Drop(Str(held, " at the section's end"));
    return false;
  }
  TellRunning(Str("the hint ask after step ", last_step_.empty() ? StepName() : last_step_));
  asker->Begin();
  return true;
}

// Clears the step text the error watch holds, so errors logged after the runner is gone are not
// put down to its last step.
void AutoPlayRunner::OnDestroy() { AutoPlayErrorWatch::SetRunningStep(std::string()); }

void AutoPlayRunner::TellRunning(std::string what) const {
  AutoPlayErrorWatch::SetRunningStep(std::move(what));
}

void AutoPlayRunner::Start() {
  if (auto* sampler = GetGameObject()->GetComponent<FrameRateSampler>()) {
    sampler->SetInterval(kSampleInterval);
    frame_rate_ = sampler->Sampled.Add(this, &AutoPlayRunner::OnFrameRateSampled);
  }
  if (GetGameObject()->GetComponent<ScreenshotCapture>() == nullptr)
    engine::Log::Warning("The automated play has no screenshot writer beside it", this);
  if (engine::SceneSystem* scenes = engine::SceneManager::System())
    scene_loaded_ = scenes->SceneLoaded.Add(this, &AutoPlayRunner::OnSceneLoaded);
  WatchCheckpoints();
}

// Called at the start and after each scene load, because the slot manager may not exist yet or may
// have been replaced. Comparing with the watched one keeps a single subscription, so a checkpoint
// is not recorded twice.
void AutoPlayRunner::WatchCheckpoints() {
  SaveSlotManager* slots = SaveSlotManager::Instance();
  if (slots == nullptr || slots == watched_slots_.Get()) return;
  watched_slots_ = slots;
  checkpoint_reached_ = slots->CheckpointReached.Add(this, &AutoPlayRunner::OnCheckpointReached);
}

// Records the checkpoint with a digest of the save state, then queues a hint ask for it unless an
// entry step is running. The ask itself starts later, from NextStep.
void AutoPlayRunner::OnCheckpointReached(engine::Object*, const CheckpointEventArgs& args) {
  if (!DebugMenu::IsEnabled()) return;
  std::string area = AutoPlayHintAsker::PlaceNow();
  std::string state = SaveStateDigest::CanonicalTextOfCurrentState();
  // Braced initialisers are evaluated left to right, so the digest is taken before the text is
  // moved out in the last one. Reordering these members would hash an emptied string.
  AutoPlayCheckpoint checkpoint{area, args.checkpoint_name, SaveStateDigest::Digest(state),
                                !args.first_time,
                                keep_checkpoint_states_ ? std::move(state) : std::string()};
  Log(Str("Checkpoint ", checkpoint.ToString()));
  if (AutoPlayAreaLog* log = area_log_.Get()) log->CountCheckpoint(area, args.checkpoint_name);
  checkpoints_.push_back(std::move(checkpoint));
  // An entry step stands for play before the script, which no player made there to be stuck in.
  if (InEntryStep()) return;
  if (AutoPlayHintAsker* asker = hint_asks_ ? hint_asker_.Get() : nullptr)
    asker->Queue(args.checkpoint_name);
}

// Both bounds are needed: the index is -1 before a section's first step and equals the step count
// once the section has ended.
bool AutoPlayRunner::InEntryStep() const {
  const AutoPlaySection* section = CurrentSection();
  return section != nullptr && step_index_ >= 0 &&
         step_index_ < static_cast<int>(section->steps.size()) &&
         section->steps[static_cast<size_t>(step_index_)].entry;
}

// A checkpoint also counts when it was reached since this script began, even if the current slot
// does not list it. Other kinds rely on Holds alone.
bool AutoPlayRunner::ConditionHolds(const AutoPlayCondition& condition) const {
  if (condition.Holds()) return true;
  if (condition.kind != AutoPlayCondition::Kind::kCheckpoint) return false;
  // With 4 checkpoints recorded by earlier scripts, the search starts at index 4 and skips them
  // all. The minimum keeps the start from passing the end of the list.
  size_t from = std::min(script_checkpoints_from_, checkpoints_.size());
  return std::any_of(checkpoints_.begin() + static_cast<std::ptrdiff_t>(from), checkpoints_.end(),
                     [&](const AutoPlayCheckpoint& c) { return c.name == condition.name; });
}

std::string AutoPlayCheckpoint::ToString() const {
  return Str("[", area, "] '", name, "' ", SaveStateDigest::ToHex(hash),
             repeated ? " (reached before)" : "");
}

// The handler chosen here may change the state or switch the component off; the new state is then
// acted on in a later update, not in this one.
void AutoPlayRunner::Update() {
  if (finished_ || !DebugMenu::IsEnabled()) return;
  switch (state_) {
    case kBetweenScripts:
      UpdateBetweenScripts();
      break;
    case kSettling:
      UpdateSettling();
      break;
    case kSectionStart:
      StartSection();
      break;
    case kSteps:
      NextStep();
      break;
    default:
      break;
  }
}

// Waits out the start delay, moves to the next script and either ends the run, passes over a
// script without sections, settles in the scene showing or loads the game scene.
void AutoPlayRunner::UpdateBetweenScripts() {
  // The first script waits for the front end: a game scene loaded while the front end is still
  // opening leaves its fade unfinished, and the screen faded for good.
  if (script_index_ < 0 && !FrontEndNotReadyReason().empty()) return;
  // The delay counts only before the first script. Later ones find the timer already set to the
  // delay, so with a delay of 5 the test 5 < 5 is false and they start at the next update.
  timer_ += engine::Time::DeltaTime();
  if (timer_ < start_delay_) return;
  // A change already under way would refuse ours.
  if (SceneLoader* loader = SceneLoader::Instance();
      loader != nullptr && loader->IsChangeInProgress())
    return;
  ++script_index_;
  // Marks where this script's own checkpoints begin in the list, which is never cut between
  // scripts; ConditionHolds searches from here.
  script_checkpoints_from_ = checkpoints_.size();
  if (script_index_ >= static_cast<int>(scripts_.size())) {
    FinishRun();
    return;
  }
  const AutoPlayScript& script = scripts_[static_cast<size_t>(script_index_)];
  Log(Str("Script ", script_index_ + 1, " '", script.name, "' starts"));
  if (script.sections.empty()) {
    Log(Str("Script ", script_index_ + 1, " has no sections"));
    timer_ = start_delay_;
    return;
  }
  section_index_ = 0;
  timer_ = 0.0f;
  // Applies to the first section only, as NextSection loads the game scene for those after it. The
  // scene's name is kept because StartSection uses it as a screenshot label.
  if (script.from_showing_scene) {
    // The front end loads beside the start-up scene, which stays the active one.
    MainMenu* menu = engine::FindObjectOfType<MainMenu>();
    engine::Scene* showing = menu != nullptr ? menu->GetGameObject()->GetScene()
                                             : engine::SceneManager::GetActiveScene();
    game_scene_name_ = showing != nullptr ? showing->Name() : std::string();
    Log(Str("Script ", script_index_ + 1, " starts in the scene showing, ", game_scene_name_));
    TellRunning(Str("the start of section 1 of script ", script_index_ + 1));
    state_ = kSettling;
    return;
  }
  LoadGameScene();
}

// Only ready frames add to the timer, and a frame that is not ready pauses it without setting it
// back. With a settle time of 2, 1.5 seconds ready and then a camera move leave 0.5 still to pass
// once the camera is idle.
void AutoPlayRunner::UpdateSettling() {
  if (IsReady()) timer_ += engine::Time::DeltaTime();
  if (timer_ >= settle_time_) {
    // The reset here serves the next section as well, since neither NextSection nor OnSceneLoaded
    // sets the timer to zero before settling.
    timer_ = 0.0f;
    state_ = kSectionStart;
  }
}

// Starts the load and leaves the runner off until OnSceneLoaded sees the scene of this name.
// Without a loader the rest of the script is given up and counted as one failure.
void AutoPlayRunner::LoadGameScene() {
  SceneLoader* loader = SceneLoader::Instance();
  if (loader == nullptr) {
    engine::Log::Error(Str(kLogPrefix, "no scene loader to load the game scene; script ",
                           script_index_ + 1, " is skipped"),
                       this);
    failures_ += 1;
    // No section is current any more, so StepName reports none until the next script sets the
    // index to 0.
    section_index_ = -1;
    state_ = kBetweenScripts;
    timer_ = start_delay_;
    // StartSection may have switched the component off before it came here through NextSection,
    // and between scripts only Update can carry the run on.
    SetEnabled(true);
    return;
  }
  game_scene_name_ = loader->GameSceneName();
  TellRunning(Str("the start of section ", section_index_ + 1, " of script ", script_index_ + 1));
  // The flag and the switch-off come before the load call, so a scene that loads within that call
  // is still recognised and its switch-on is not undone.
  awaiting_scene_ = true;
  SetEnabled(false);
  loader->LoadGameScene();
}

// Runs for any scene loaded, also while the component is off. The watches are renewed each time,
// but only the awaited scene starts the settling.
void AutoPlayRunner::OnSceneLoaded(engine::Object*, const engine::SceneEventArgs& args) {
  if (args.scene == nullptr) return;
  Log(Str("Scene loaded: ", args.scene->Name()));
  WatchCheckpoints();
  if (AutoPlayAreaLog* log = area_log_.Get(); log != nullptr && DebugMenu::IsEnabled())
    log->Watch(CindralController::Instance());
  if (!awaiting_scene_ || args.scene->Name() != game_scene_name_) return;
  awaiting_scene_ = false;
  LogMemory();
  state_ = kSettling;
  SetEnabled(true);
}

// Gives null whenever either index lies outside its list, which is normal before the first script
// and after the last section. Callers have to test for it.
const AutoPlaySection* AutoPlayRunner::CurrentSection() const {
  if (script_index_ < 0 || script_index_ >= static_cast<int>(scripts_.size())) return nullptr;
  const auto& sections = scripts_[static_cast<size_t>(script_index_)].sections;
  if (section_index_ < 0 || section_index_ >= static_cast<int>(sections.size())) return nullptr;
  return &sections[static_cast<size_t>(section_index_)];
}

// Takes the opening screenshot, loads the developer save if one is named and then lets the steps
// begin. A save that cannot be loaded fails the whole section, and its steps are not run.
void AutoPlayRunner::StartSection() {
  const AutoPlaySection* section = CurrentSection();
  if (section == nullptr) {
    NextSection();
    return;
  }
  // NextStep raises the index before it uses it, so -1 makes step 0 the first to run.
  step_index_ = -1;
  if (!section_shot_taken_) {
    CaptureScreenshot(section->dev_save.empty() ? game_scene_name_ : section->dev_save);
    // The flag is cleared when a script ends, not between its sections, so a script's later
    // sections take no opening shot.
    section_shot_taken_ = true;
  }
  SetEnabled(false);
  if (section->dev_save.empty()) {
    ScheduleResume();
    return;
  }
  const std::string shown = engine::OneLine(section->dev_save);
  // A name of the developer-save folder, as a script file's reader requires: never a path that
  // leads elsewhere.
  const bool named = SaveManager::IsDevSaveName(section->dev_save);
  if (named) Log(Str("Loading developer save '", shown, "'"));
  SaveManager* saves = named ? SaveManager::Instance() : nullptr;
  if (saves != nullptr) {
    // The load raises its event before it returns.
    awaiting_dev_save_ = true;
    dev_save_loaded_ = saves->DevSaveLoaded.Add(this, &AutoPlayRunner::OnDevSaveLoaded);
    if (saves->LoadDevSave(section->dev_save, true)) return;
    // Taken back after a refused load, so that a developer save loaded later by other means cannot
    // resume the steps.
    awaiting_dev_save_ = false;
    dev_save_loaded_.Reset();
  }
  engine::Log::Error(
      Str(kLogPrefix, "the developer save '", shown, "' cannot be loaded",
          named ? "" : " (it is no name under the developer-save folder)", "; section ",
          section_index_ + 1, " of script ", script_index_ + 1, " fails"),
      this);
  failures_ += 1;
  NextSection();
}

void AutoPlayRunner::OnDevSaveLoaded(engine::Object*, const engine::EventArgs&) {
  if (!awaiting_dev_save_) return;
  awaiting_dev_save_ = false;
  ResumeSteps();
}

void AutoPlayRunner::ResumeSteps() {
  state_ = kSteps;
  SetEnabled(true);
}

// Moves to the next section through a fresh load of the game scene, or closes the script and
// leaves the component on for UpdateBetweenScripts.
void AutoPlayRunner::NextSection() {
  ++section_index_;
  bool more = script_index_ >= 0 && script_index_ < static_cast<int>(scripts_.size()) &&
              section_index_ <
                  static_cast<int>(scripts_[static_cast<size_t>(script_index_)].sections.size());
  if (more) {
    LoadGameScene();
    return;
  }
  engine::Scene* active = engine::SceneManager::GetActiveScene();
  Log(Str("Script ", script_index_ + 1, " done in scene ",
          active != nullptr ? active->Name() : std::string("(none)")));
  timer_ = start_delay_;
  state_ = kBetweenScripts;
  section_shot_taken_ = false;
  SetEnabled(true);
}

// Numbers are shown from 1: script index 0, section index 1 and step index 2 read as script 1,
// section 2, step 3.
std::string AutoPlayRunner::StepName() const {
  const AutoPlaySection* section = CurrentSection();
  std::string name = section != nullptr && step_index_ >= 0 &&
                             step_index_ < static_cast<int>(section->steps.size())
                         ? section->steps[static_cast<size_t>(step_index_)].ToString()
                         : std::string("(none)");
  return Str("'", name, "' (script ", script_index_ + 1, ", section ", section_index_ + 1,
             ", step ", step_index_ + 1, ")");
}

// Starts one step, or ends the section when none is left. The three holds come before the index
// moves, so their work belongs to the step just finished; while one holds, the state stays the
// same and the next update asks again.
void AutoPlayRunner::NextStep() {
  if (HoldForHintAsk()) return;
  if (HoldForWrongDrops()) return;
  if (HoldForTouchWalk()) return;
  const AutoPlaySection* section = CurrentSection();
  ++step_index_;
  if (section == nullptr || step_index_ >= static_cast<int>(section->steps.size())) {
    // Every section must leave the game taking touches again.
    CindralController* controller = CindralController::Instance();
    std::string state = SaveStateDigest::CanonicalTextOfCurrentState();
    // As with checkpoints, the digest must stand before the move of the text. The input block
    // count shows whether the section left the input held.
    AutoPlaySectionEnd end{SaveStateDigest::Digest(state),
                           controller != nullptr ? controller->InputBlockCount() : 0,
                           std::move(state)};
    Log(Str("Section ", section_index_ + 1, " done, state ", SaveStateDigest::ToHex(end.hash),
            controller != nullptr ? Str(", input blocks ", end.input_blocks) : std::string()));
    section_ends_.push_back(std::move(end));
    LogHeldItems();
    LogMemory();
    NextSection();
    return;
  }
  const AutoPlayStep& step = section->steps[static_cast<size_t>(step_index_)];
  engine::GameObject* target =
      step.target.empty() ? nullptr : engine::GameObject::Find(step.target);
  // Copied into members because the wait runs on after this call, and StepWait, OnFaceArrived and
  // Status read them then.
  step_wait_ = step.wait;
  step_capture_ = step.capture;
  step_until_ = step.until;
  last_step_ = StepName();
  last_condition_ = step_until_.IsSet() ? Str(step_until_.ToString(), " and the game to be ready")
                                        : std::string("the game to be ready");
  TellRunning(Str("step ", last_step_));
  switch (static_cast<AutoPlayStepKind>(step.kind)) {
    case AutoPlayStepKind::kFocusFace:
      FocusFace(step, target);
      break;
    case AutoPlayStepKind::kParentFace:
      ParentFace(step, target);
      break;
    case AutoPlayStepKind::kAction:
      RunAction(step, target);
      break;
    default:
      FailStep(Str("its kind ", step.kind, " is not one the runner knows"));
      break;
  }
}

// Counts the failure and moves on at the next update, without the step's wait or capture. The
// switch-on matters when AwaitArrival had already turned the component off.
void AutoPlayRunner::FailStep(const std::string& why) {
  engine::Log::Error(Str(kLogPrefix, "step ", StepName(), " failed: ", why), this);
  failures_ += 1;
  state_ = kSteps;
  SetEnabled(true);
}

namespace {

// Fills in the reason only when it returns null, so a caller may pass an empty string and hand it
// straight to FailStep.
Face* TargetFace(const AutoPlayStep& step, engine::GameObject* target, std::string& why) {
  if (target == nullptr) {
    why = Str("no active object is named '", step.target, "'");
    return nullptr;
  }
  Face* face = target->GetComponent<Face>();
  if (face == nullptr) why = Str("'", step.target, "' has no Face");
  return face;
}

}  // namespace

void AutoPlayRunner::FocusFace(const AutoPlayStep& step, engine::GameObject* target) {
  std::string why;
  Face* face = TargetFace(step, target, why);
  if (face == nullptr) return FailStep(why);
  CindralController* controller = CindralController::Instance();
  if (controller == nullptr) return FailStep("there is no game controller");
  Log(Str("Focus on face ", face->GetGameObject()->Name()));
  // Subscribes before the camera is sent, since an arrival raised during the focus call would
  // otherwise be missed.
  AwaitArrival(face);
  if (controller->FocusOnFace(target, nullptr, false, nullptr, true)) return;
  // After a refusal the subscription must go first, or a later arrival at this face would start a
  // second wait beside the one begun below.
  face_arrived_.Reset();
  awaited_face_ = nullptr;
  // A focus onto the face already shown is refused too, but the camera is there.
  if (controller->CurrentFace() == face && face->HasCameraArrived()) {
    OnFaceArrived(face);
    return;
  }
  FailStep(Str("the game refused to focus on '", step.target, "'"));
}

// The step names the child face; the runner works out the parent itself and waits for the arrival
// there, not at the target.
void AutoPlayRunner::ParentFace(const AutoPlayStep& step, engine::GameObject* target) {
  std::string why;
  Face* face = TargetFace(step, target, why);
  if (face == nullptr) return FailStep(why);
  Face* parent = face->FindParentFace();
  if (parent == nullptr) return FailStep(Str("'", step.target, "' has no parent face"));
  CindralController* controller = CindralController::Instance();
  if (controller == nullptr) return FailStep("there is no game controller");
  Log(Str("Back to face ", parent->GetGameObject()->Name()));
  AwaitArrival(parent);
  controller->Back();
}

// Leaves the component off until the face arrives. The handler holds a checked reference, as the
// face may be destroyed before then, for instance with its scene.
void AutoPlayRunner::AwaitArrival(Face* face) {
  awaited_face_ = face;
  engine::Ref<Face> ref(face);
  face_arrived_ = face->OnArrived.Add(this, [this, ref](engine::Object*, const engine::EventArgs&) {
    if (Face* arrived = ref.Get()) OnFaceArrived(arrived);
  });
  SetEnabled(false);
}

// Ends the arrival wait and begins the step's own wait, using the capture and wait values NextStep
// stored. Dropping the subscription makes one arrival count once.
void AutoPlayRunner::OnFaceArrived(Face* face) {
  face_arrived_.Reset();
  awaited_face_ = nullptr;
  StartCoroutine(StepWait(face->GetGameObject()->Name(), step_capture_, step_wait_));
}

// An empty target is allowed here and reaches the action as null; a named target that is not found
// fails the step.
void AutoPlayRunner::RunAction(const AutoPlayStep& step, engine::GameObject* target) {
  std::string label = step.target.empty() ? std::string(kDefaultLabel) : step.target;
  if (!step.target.empty() && target == nullptr)
    return FailStep(Str("no active object is named '", step.target, "'"));
  engine::GameObject* prefab = engine::PrefabLibrary::Find(step.action);
  if (prefab == nullptr) return FailStep(Str("no action prefab at '", step.action, "'"));
  Log(Str("Action ", prefab->Name(), " on ", label));
  engine::GameObject* copy = engine::Instantiate(prefab);
  auto* action = copy != nullptr ? copy->GetComponent<AutoPlayAction>() : nullptr;
  if (action == nullptr) {
    if (copy != nullptr) engine::Destroy(copy);
    return FailStep(Str("the prefab '", step.action, "' carries no automated-play action"));
  }
  // The instance is destroyed right after this call, so an action has to do its work inside
  // Execute and cannot count on later updates of its own.
  bool ran = action->Execute(target);
  engine::Destroy(copy);
  if (!ran) return FailStep("its action could not run");
  SetEnabled(false);
  StartCoroutine(StepWait(label, step.capture, step.wait));
}

// Lets the step's wait pass while the game is ready and its condition holds, then finishes the
// step. The label is taken by value because the coroutine outlives the caller's string.
engine::Coroutine AutoPlayRunner::StepWait(std::string label, bool capture, float wait) {
  float elapsed = 0.0f;
  in_step_wait_ = true;
  while (true) {
    // Resumed once per fixed step, however many a frame runs: count the fixed step's time.
    if (StepNotReadyReason().empty()) elapsed += engine::Time::FixedDeltaTime();
    // The comparison is strict, so a wait of 0 still needs one ready check. With fixed steps of
    // 0.25 and a wait of 0.5, the sums 0.25 and 0.5 go on and 0.75 ends it on the third ready
    // check.
    if (elapsed > wait) break;
    co_await engine::WaitForFixedUpdate{};
  }
  in_step_wait_ = false;
  FinishStep(label, capture);
}

// The step's own condition is tested before the general readiness, so its reason is the one
// reported. An empty string means ready.
std::string AutoPlayRunner::StepNotReadyReason() const {
  if (step_until_.IsSet() && !ConditionHolds(step_until_)) {
    switch (step_until_.kind) {
      case AutoPlayCondition::Kind::kInputFree:
        return "the input is blocked";
      case AutoPlayCondition::Kind::kActive:
        return Str("the puzzle item '", step_until_.name, "' is not active");
      case AutoPlayCondition::Kind::kSolved:
        return Str("the puzzle item '", step_until_.name, "' is not solved");
      default:
        return Str(step_until_.ToString(), " has not come");
    }
  }
  return NotReadyReason();
}

void AutoPlayRunner::FinishStep(const std::string& label, bool capture) {
  if (capture) CaptureScreenshot(label);
  LogMemory();
  steps_done_ += 1;
  state_ = kSteps;
  SetEnabled(true);
}

// Refuses an empty label, both kinds of slash and two dots in a row, so the label cannot change
// the folder of a file name. For example, a.b passes, while a/b and a..b do not.
bool AutoPlayRunner::IsSafeLabel(const std::string& label) {
  return !label.empty() && label.find_first_of("/\\") == std::string::npos &&
         label.find("..") == std::string::npos;
}

// On an Android device the bare name is returned; elsewhere, the editor included, it is joined to
// the persistent data path. The screenshot folder and the list file both go through here and so
// share one base.
std::string AutoPlayRunner::OutputPath(const std::string& name) {
  if (engine::Application::Platform() == engine::RuntimePlatform::kAndroid &&
      !engine::Application::IsEditor())
    return name;
  return (std::filesystem::path(engine::Application::PersistentDataPath()) / name).string();
}

std::string AutoPlayRunner::ScreenshotFolderPath() { return OutputPath(kScreenshotFolder); }

std::string AutoPlayRunner::ListFilePath() { return OutputPath(kListFileName); }

void AutoPlayRunner::CaptureScreenshot(std::string label) {
  if (!IsSafeLabel(label)) {
    engine::Log::Warning(Str(kLogPrefix, "the label '", engine::OneLine(label),
                             "' cannot be part of a file name; '", kDefaultLabel, "' is used"),
                         this);
    label = kDefaultLabel;
  }
  std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm local{};
  localtime_r(&now, &local);
  // The number keeps names apart within one second and sorts them in the order taken.
  std::ostringstream name;
  // The width applies to the number alone: shot 7 labelled Door begins with 007_, followed by
  // local date and time, and ends with _Door.
  name << std::setw(3) << std::setfill('0') << ++shot_count_ << '_'
       << std::put_time(&local, "%Y%m%d-%H%M%S") << '_' << label;
  // Listed before the capture coroutine runs, so the list holds the shots asked for, in order,
  // whatever becomes of the writing.
  screenshots_.push_back(name.str() + ScreenshotCapture::kExtension);
  StartCoroutine(ScreenshotCapture::Capture(name.str(), ScreenshotFolderPath()));
}

void AutoPlayRunner::FinishRun() {
  if (AutoPlayWrongDropper* dropper = wrong_drops_ ? wrong_dropper_.Get() : nullptr)
    dropper->Summarise();
  if (AutoPlayToucher* toucher = touch_walk_ ? toucher_.Get() : nullptr) toucher->Summarise();
  Log("Run finished");
  // Set before the area log is closed, so that WhereNow answers with the last step and its
  // condition from here on, instead of the live status.
  run_over_ = true;
  TellRunning("the run's end");
  EndAreaLog("the run ended");
  std::string list;
  for (const std::string& shot : screenshots_) list += shot + "\n";
  if (!engine::FileUtil::WriteFileAtomic(ListFilePath(), list))
    engine::Log::Error(
        Str(kLogPrefix, "the screenshot list '", ListFilePath(), "' could not be written"), this);
  finished_ = true;
  SetEnabled(false);
  engine::Application::Quit();
}

// Returns the first obstacle found, or an empty string when the game is ready. Each manager is
// tested for null before it is asked anything, and the front end has its own shorter list.
std::string AutoPlayRunner::NotReadyReason() {
  if (std::string touches = AutoPlayTouches::Status(); !touches.empty()) return touches;
  CindralController* controller = CindralController::Instance();
  if (controller == nullptr) {
    // The front end has no game controller: it is ready once open, still and clear.
    if (engine::FindObjectOfType<MainMenu>() != nullptr) return FrontEndNotReadyReason();
    return "there is no game controller";
  }
  CameraController* camera = controller->GetCameraController();
  if (camera == nullptr) return "the game controller has no camera controller";
  if (!camera->IsIdle()) return "the camera is moving";
  if (controller->IsCutscenePlaying()) return "a cutscene is playing";
  SceneLoader* loader = SceneLoader::Instance();
  if (loader == nullptr) return "there is no scene loader";
  if (loader->HasDestination()) return "a scene change is pending";
  FadeManager* fade = FadeManager::Instance();
  if (fade == nullptr) return "there is no fade manager";
  if (!fade->IsClear()) return "the screen is faded";
  return std::string();
}

std::string AutoPlayRunner::FrontEndNotReadyReason() {
  SceneLoader* loader = SceneLoader::Instance();
  // Without a loader nothing will open: the script's start reports that.
  if (loader == nullptr) return std::string();
  if (loader->IsChangeInProgress() || loader->HasDestination()) return "a scene change is pending";
  MainMenu* menu = engine::FindObjectOfType<MainMenu>();
  // A missing menu is accepted when a game controller exists, so a run can also begin with the
  // game already open.
  if (menu == nullptr && CindralController::Instance() == nullptr)
    return "neither the front end nor the game is open";
  if (menu != nullptr && (!menu->Started() || menu->FadePhase() != 0))
    return "the front end is opening";
  FadeManager* fade = FadeManager::Instance();
  if (fade == nullptr) return "there is no fade manager";
  if (!fade->IsClear()) return "the screen is faded";
  return std::string();
}

// Walks from the most specific wait to the most general, and the first match is told. Moving the
// readiness case up would hide a pending load, a running ask or an awaited face behind it.
std::string AutoPlayRunner::Status() const {
  std::string at =
      script_index_ < 0 ? std::string("before the first script") : Str("at step ", StepName());
  std::string waiting;
  if (finished_) {
    waiting = "nothing (the run is finished)";
  } else if (!DebugMenu::IsEnabled()) {
    waiting = "the developer tools to be switched on";
  } else if (awaiting_scene_) {
    waiting = Str("the game scene '", game_scene_name_, "' to load");
  } else if (awaiting_dev_save_) {
    waiting = "the developer save to load";
  } else if (AutoPlayHintAsker* asker = hint_asker_.Get(); asker != nullptr && asker->IsAsking()) {
    waiting = asker->Status();
  } else if (AutoPlayWrongDropper* dropper = wrong_dropper_.Get();
             dropper != nullptr && dropper->IsDropping()) {
    waiting = dropper->Status();
  } else if (AutoPlayToucher* toucher = toucher_.Get(); toucher != nullptr && toucher->IsWalking()) {
    waiting = toucher->Status();
  } else if (awaited_face_.Get() != nullptr) {
    waiting = Str("the face '", awaited_face_.Get()->GetGameObject()->Name(), "' to arrive");
  } else if (state_ == kBetweenScripts && script_index_ < 0 && !FrontEndNotReadyReason().empty()) {
    waiting = Str("the front end to be ready (", FrontEndNotReadyReason(), ")");
  } else if (state_ == kBetweenScripts) {
    waiting = "the start delay or a scene change under way";
  } else {
    // During a step's wait its own condition counts too; otherwise only the general readiness
    // does.
    std::string reason = in_step_wait_ ? StepNotReadyReason() : NotReadyReason();
    waiting = reason.empty() ? std::string("the idle time to pass")
                             : Str("the game to be ready (", reason, ")");
  }
  return Str(at, ", waiting for ", waiting);
}

std::string AutoPlayRunner::WhereNow() const {
  if (!run_over_) return Status();
  if (last_step_.empty()) return "with no step run";
  return Str("after its last step ", last_step_, ", which waited for ", last_condition_);
}

void AutoPlayRunner::EndAreaLog(const std::string& why) {
  if (AutoPlayAreaLog* log = area_log_.Get()) log->EndRun(why);
}

void AutoPlayRunner::Log(const std::string& message) {
  engine::Log::Info(std::string(kLogPrefix) + message);
}

void AutoPlayRunner::LogHeldItems() {
  // What the section hands to the play after it, for scripts that join areas in turn.
  InventoryManager* inventory = InventoryManager::Instance();
  if (inventory == nullptr) return;
  std::string held;
  for (const InventoryEntry& entry : inventory->Items()) {
    if (entry.held_state != InventoryEntry::kHeld) continue;
    // The comma goes before each item but the first: a key and a lamp in state lit read as key,
    // lamp (lit).
    if (!held.empty()) held += ", ";
    held += entry.name;
    if (!entry.state_string.empty()) held += Str(" (", entry.state_string, ")");
  }
  Log(Str("Held at the section's end: ", held.empty() ? std::string("nothing") : held));
}

void AutoPlayRunner::LogMemory() {
  Log(Str("Memory in use: ", engine::Profiler::TotalAllocatedMemory() / 1048576, " MB"));
}

void AutoPlayRunner::OnFrameRateSampled(engine::Object*, const float& frames_per_second) {
  std::ostringstream text;
  // Fixed with one decimal rounds the rate, so 59.96 is logged as 60.0.
  text << std::fixed << std::setprecision(1) << frames_per_second;
  Log("Frame rate: " + text.str());
}

void AutoPlayRunner::RegisterType(engine::TypeBuilder<AutoPlayRunner>& t) {
  // The quoted names are separate from the C++ names, so renaming a member does not rename its
  // field or message.
  t.Base<engine::Behaviour>()
      .Field("startDelay", &AutoPlayRunner::start_delay_)
      .Field("settleTime", &AutoPlayRunner::settle_time_)
      .Message("ResumeSteps", &AutoPlayRunner::ResumeSteps)
      .Message("SkipDelay", &AutoPlayRunner::SkipDelay);
}

}  // namespace cindral
