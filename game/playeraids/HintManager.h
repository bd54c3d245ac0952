#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Event.h"
#include "engine/base/FieldInfo.h"
#include "engine/base/Ref.h"
#include "engine/base/TypeRegistry.h"
#include "game/frontend/XmlSerializableDictionary.h"
#include "game/save/SaveableBehaviour.h"
#include "game/save/SavedState.h"
#include "game/save/SavedStateRegistry.h"

namespace engine {
class AudioClip;
class Component;
}  // namespace engine

namespace cindral {

class DebugMenuPage;
struct DebugMenuPageArgs;
class HintDefinition;
class HintLink;

// One hint of the table: its stage sets and the two flags that make it a candidate.
struct HintEntry {
  std::string key;
  std::vector<std::string> hint_sets;
  int set_index = 0;
  int stage_count = 0;
  int priority = 0;
  bool available = true;
  bool puzzle_active = false;
  bool leave_room = false;
  float delay = 0.0f;

  // The key prefix of the active set; empty when the index is outside the sets.
  std::string ActiveSet() const;

  static void RegisterStruct(engine::StructBuilder<HintEntry>& b);
};

struct HintShownEventArgs {
  int level = 0;
  int stage_count = 0;
};

struct HintStageEventArgs {
  int stage = 0;
};

struct HintManagerSavedState : SavedState {
  XmlSerializableDictionary<std::string, HintEntry> entries;
  std::vector<std::string> candidate_keys;
  std::string current_hint_key;
  int stage = -1;
  float countdown = 0.0f;
  float initial_countdown = 0.0f;
  // The hints of areas left, put aside with how far each had come (element by element).
  std::vector<std::string> set_aside_keys;
  std::vector<int> set_aside_stages;
  std::vector<float> set_aside_countdowns;
  std::vector<float> set_aside_initial_countdowns;

  static void RegisterFields(SavedStateBuilder<HintManagerSavedState>& b);
};

// The hint singleton of the game scene, keyed by cross-scene keys. A hint is a candidate while
// both its available flag (set by level scripts) and its puzzle flag (set by the puzzle item or
// face it belongs to) are set. Of the candidates whose scene is loaded the highest priority is
// chosen and counted down; each time the countdown runs out the next stage becomes ready and
// the HUD offers it. The flags outlive their scenes (they are saved, and graphs set them for
// areas not loaded), so an area left keeps its candidates for when it is entered again.
class HintManager : public SaveableBehaviour {
 public:
  static constexpr const char* kStageSuffix = "_H";
  static constexpr const char* kHelpTextKey = "HINT_HELP_TEXT";
  static constexpr const char* kHelpTitleKey = "HINT_HELP_TITLE";
  // Seconds the help and leave-room texts show.
  static constexpr float kNoticeSeconds = 8.0f;
  // A loaded countdown restarts at least this far from its stage.
  static constexpr float kLoadedCountdownFloor = 20.0f;
  // The developer debug menu's page (registered only while the menu is on).
  static constexpr const char* kDebugPageName = "Hints";
  static constexpr const char* kDebugQuickText = "Hints In 1 Second";
  static constexpr const char* kDebugLogChoicesText = "Log Hint Choices";

  // The hint manager of the loaded game scene; null when there is none.
  static HintManager* Instance();

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void Update() override;

  // Enters a hint under the key; a key already present keeps its entry (logged).
  void AddHint(const std::string& key, bool available = true, int priority = 0);
  void AddDefinition(const HintDefinition& definition);
  bool HasHint(std::string_view key) const;

  // The puzzle flag, by the link's hint key, by scene and object name, or by key. A key
  // without a hint is ignored silently.
  void SetPuzzleActive(const HintLink* link, bool active);
  void SetPuzzleActiveInScene(std::string_view scene_name, std::string_view object_name,
                              bool active);
  void SetPuzzleActiveByKey(std::string_view key, bool active);
  // False (logged) for a key without a hint.
  bool IsPuzzleActive(const HintLink* link) const;
  bool IsPuzzleActiveInScene(std::string_view scene_name, std::string_view object_name) const;
  bool IsPuzzleActiveByKey(std::string_view key) const;

  // The available flag, keyed by the component's own object. A key without a hint is logged.
  void SetHintAvailable(const engine::Component* component, bool available);
  void SetHintAvailableInScene(std::string_view scene_name, std::string_view object_name,
                               bool available);
  void SetHintAvailableByKey(std::string_view key, bool available);
  // False (logged) for a key without a hint.
  bool IsHintAvailable(const engine::Component* component) const;
  bool IsHintAvailableInScene(std::string_view scene_name, std::string_view object_name) const;
  bool IsHintAvailableByKey(std::string_view key) const;

  // Switches the hint's stage set; the current hint starts again from its delay.
  void SetHintSet(const engine::Component* component, int index);
  void SetHintSetInScene(std::string_view scene_name, std::string_view object_name, int index);
  void SetHintSetByKey(std::string_view key, int index);

  // The HUD hint button: opens the ready stage's text, or closes an open text.
  void ShowHint();
  void ShowStageText(int stage);
  // Replaces the open text in place by the stage's text.
  void ShowStageTextInPlace(int stage);
  // Shows or hides the hint button by whether a stage is ready.
  void SetHintsEnabled(bool enabled);
  // The current options' hints flag; true without options.
  static bool HintsEnabled();

  // Keys of the hints that may be offered, in the order they became candidates.
  const std::vector<std::string>& Candidates() const { return candidates_; }
  bool IsCandidate(std::string_view key) const;
  // Whether the scene a hint key names is loaded; a key that names no scene counts as loaded.
  static bool IsSceneOfKeyLoaded(std::string_view key);
  const HintEntry* CurrentHint() const;
  const HintEntry* FindHint(std::string_view key) const { return Find(key); }
  const std::map<std::string, HintEntry, std::less<>>& Entries() const { return entries_; }
  int Stage() const { return stage_; }
  int ShownStage() const { return shown_stage_; }
  float Countdown() const { return countdown_; }
  float InitialCountdown() const { return initial_countdown_; }
  bool IsTextOpen() const { return text_open_; }
  bool IsLeaveRoomArmed() const { return leave_room_armed_; }
  const std::string& LeaveRoomTextKey() const { return leave_room_text_key_; }
  void SetCountdown(float seconds);
  // Back to the initial countdown while one runs and no stage is ready.
  void ResetCountdown();
  void ArmHintSound() { sound_armed_ = true; }
  void SetDefaultDelay(float seconds) { default_delay_ = seconds; }
  void SetNextStageDelay(float seconds) { next_stage_delay_ = seconds; }

  static std::string StageKey(const std::string& prefix, int stage);
  static std::string StageSuffix(int stage);
  // The number of consecutive stage keys of the prefix the string tables hold.
  static int CountStages(const std::string& prefix);

  // The developer flag of the debug page: each choice of a hint is logged (this World's).
  static bool LogsChoices();
  static void SetLogsChoices(bool on);
  // The debug page's quick hints: the default and next-stage delays, and a countdown running
  // longer, down to a second.
  void ShortenDelays();
  float DefaultDelay() const { return default_delay_; }
  float NextStageDelay() const { return next_stage_delay_; }

  engine::Event<HintShownEventArgs> HintShown;
  engine::Event<HintStageEventArgs> StageReady;

  std::unique_ptr<SavedState> CreateSavedState() override;
  void SaveState(SavedState& state) override;
  void LoadState(const SavedState& state, int version) override;

  static void RegisterType(engine::TypeBuilder<HintManager>& t);

 private:
  HintEntry* Find(std::string_view key);
  const HintEntry* Find(std::string_view key) const;
  void UpdateCandidate(HintEntry& entry);
  // The candidate ChooseHint would choose: the highest priority of those whose scene is
  // loaded, the later one on ties; null for none.
  const HintEntry* BestCandidate() const;
  void ChooseHint();
  float DelayOf(const HintEntry& entry) const;
  // Closes an open stage row's text, switches the button and its indicator off and disarms.
  void ResetHud();
  // The HUD button of the ready stage a loaded game brought back.
  void ShowLoadedStageButton();
  void CloseHintText();
  void OnStageCountdownEnded();
  // The debug menu's page, while the menu is on; taken away with the manager.
  void RegisterDebugPage();
  void DrawDebugPage(engine::Object* sender, const DebugMenuPageArgs& args);

  std::map<std::string, HintEntry, std::less<>> entries_;
  std::vector<std::string> candidates_;
  std::string current_key_;
  // The current hint of an area left is put aside with its stage and countdown, and goes on from
  // there when it is chosen again as its area is entered: a player who leaves an area (or
  // continues a game, which resumes at the hub) is not shown its first stage anew.
  struct SetAside {
    int stage = -1;
    float countdown = 0.0f;
    float initial_countdown = 0.0f;
  };
  std::map<std::string, SetAside, std::less<>> set_aside_;
  int stage_ = -1;
  int shown_stage_ = -1;
  float countdown_ = 0.0f;
  float initial_countdown_ = 0.0f;
  bool text_open_ = false;
  bool leave_room_armed_ = false;
  bool sound_armed_ = false;
  // A loaded game shows the button of its ready stage once its hint is in a loaded scene.
  bool restore_button_ = false;
  float text_duration_ = 5.0f;
  float default_delay_ = 60.0f;
  float next_stage_delay_ = 30.0f;
  float leave_room_delay_ = 15.0f;
  std::string leave_room_text_key_ = "HINT_LEAVE_ROOM";
  engine::Ref<engine::AudioClip> hint_sound_;
  engine::ScopedSubscription area_unloaded_;
  engine::ScopedSubscription text_hidden_;
  std::shared_ptr<DebugMenuPage> debug_page_;
};

}  // namespace cindral
