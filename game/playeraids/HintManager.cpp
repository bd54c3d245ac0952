/*
 * Picks the puzzle hint to offer and releases its stages one by one as a countdown runs. Puzzle
 * flags and availability feed UpdateCandidate(), and ChooseHint() takes the best candidate whose
 * scene is loaded. Update() runs the countdown; at its end a stage becomes ready, the HUD button
 * appears and the countdown stops until ShowHint() opens the text and starts it for the next
 * stage. stage_ is the zero-based index of the last ready stage, -1 before the first. Progress of
 * a hint whose area is unloaded waits in set_aside_, and saves hold this state by hint key.
 */
#include "game/playeraids/HintManager.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/io/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Time.h"
#include "game/audio/AmbientAudioManager.h"
#include "game/core/CindralController.h"
#include "game/core/GameUtils.h"
#include "game/frontend/Localization.h"
#include "game/nodes/CrossSceneReference.h"
#include "game/platform/DebugMenuPage.h"
#include "game/platform/TelemetryReporter.h"
#include "game/playeraids/HintHud.h"
#include "game/playeraids/HintLink.h"
#include "game/playeraids/HintTextManager.h"
#include "game/playeraids/HudRoot.h"
#include "game/save/SaveSlotManager.h"
#include "game/save/SaveStateDigest.h"
#include "game/scenefx/levelprops/HintDefinition.h"

namespace cindral {

namespace {

engine::Ref<HintManager> g_hint_manager;

constexpr const char* kMissingHint = "No hint is registered under the key ";
// A stopped countdown waits at this value until the player views the ready stage.
constexpr float kStopped = -1.0f;

// Allows for rounding: -1.00005 still counts as stopped, while a countdown that has just run out,
// at -0.01, does not.
bool IsStopped(float value) { return std::fabs(value - kStopped) <= 0.0001f; }

}  // namespace

// An index outside hint_sets gives an empty set name, for which CountStages returns 0, so no stage
// of such a hint gets ready.
std::string HintEntry::ActiveSet() const {
  if (set_index < 0 || set_index >= static_cast<int>(hint_sets.size())) return {};
  return hint_sets[set_index];
}

void HintEntry::RegisterStruct(engine::StructBuilder<HintEntry>& b) {
  b.Field("key", &HintEntry::key)
      .Field("hintSets", &HintEntry::hint_sets)
      .Field("setIndex", &HintEntry::set_index)
      .Field("stageCount", &HintEntry::stage_count)
      .Field("priority", &HintEntry::priority)
      .Field("available", &HintEntry::available)
      .Field("puzzleActive", &HintEntry::puzzle_active)
      .Field("leaveRoom", &HintEntry::leave_room)
      .Field("delay", &HintEntry::delay);
}

// The four setAside lists run in parallel: index i in each belongs to the same hint.
void HintManagerSavedState::RegisterFields(SavedStateBuilder<HintManagerSavedState>& b) {
  b.Base<SavedState>()
      .Field("entries", &HintManagerSavedState::entries)
      .Field("candidateKeys", &HintManagerSavedState::candidate_keys)
      .Field("currentHintKey", &HintManagerSavedState::current_hint_key)
      .Field("stage", &HintManagerSavedState::stage)
      .Field("countdown", &HintManagerSavedState::countdown)
      .Field("initialCountdown", &HintManagerSavedState::initial_countdown)
      .Field("setAsideKeys", &HintManagerSavedState::set_aside_keys)
      .Field("setAsideStages", &HintManagerSavedState::set_aside_stages)
      .Field("setAsideCountdowns", &HintManagerSavedState::set_aside_countdowns)
      .Field("setAsideInitialCountdowns", &HintManagerSavedState::set_aside_initial_countdowns);
}

HintManager* HintManager::Instance() { return g_hint_manager.Get(); }

void HintManager::Awake() {
  SaveableBehaviour::Awake();
  if (g_hint_manager && g_hint_manager.Get() != this) {
    engine::Log::Warning("A second hint manager woke; it replaces the first", this);
  }
  g_hint_manager = this;
  // The definitions have to fill entries_ before flags or a save arrive: both are matched by key,
  // and LoadState skips a key with no entry.
  for (HintDefinition* definition :
       engine::Resources::LoadAll<HintDefinition>(HintDefinition::kResourceFolder)) {
    AddDefinition(*definition);
  }
  RegisterDebugPage();
}

void HintManager::Start() {
  if (CindralController* controller = CindralController::Instance()) {
    area_unloaded_ = controller->SubLevelUnloaded.Add(
        this, [this](engine::Object*, const SubLevelEventArgs&) { leave_room_armed_ = false; });
  }
  if (HintTextManager* text = HintTextManager::Instance()) {
    // ShowHint relies on this event: text_open_ is cleared here and not by CloseHintText, so until
    // it comes a further call still counts as closing.
    text_hidden_ = text->TextHidden.Add(
        this, [this](engine::Object*, const engine::EventArgs&) { text_open_ = false; });
  }
}

void HintManager::OnDestroy() {
  SaveableBehaviour::OnDestroy();
  area_unloaded_.Reset();
  text_hidden_.Reset();
  // A second manager may have taken the place by now, and the end of the first must not unset it.
  if (g_hint_manager.Get() == this) g_hint_manager.Reset();
  if (debug_page_) debug_page_->Remove();
  debug_page_.reset();
}

void HintManager::AddHint(const std::string& key, bool available, int priority) {
  HintEntry entry;
  entry.key = key;
  entry.available = available;
  entry.priority = priority;
  // emplace leaves an existing entry untouched, so the first registration of a key wins.
  if (!entries_.emplace(key, std::move(entry)).second) {
    engine::Log::Warning(engine::Str("A hint is already registered under the key ", key), this);
  }
}

void HintManager::AddDefinition(const HintDefinition& definition) {
  // The set index and stage count keep their defaults here; the stages are counted when the hint
  // becomes a candidate.
  HintEntry entry;
  entry.key = definition.Key();
  entry.hint_sets = definition.HintSets();
  entry.priority = definition.Priority();
  entry.available = definition.InitiallyAvailable();
  entry.leave_room = definition.LeaveAreaHint();
  entry.delay = definition.Delay();
  // Copied out because entry is moved from in the emplace, while the key is still needed for the
  // log.
  std::string key = entry.key;
  if (!entries_.emplace(key, std::move(entry)).second) {
    engine::Log::Error(engine::Str("Two hint definitions share the key ", key), this);
  }
}

bool HintManager::HasHint(std::string_view key) const { return Find(key) != nullptr; }

void HintManager::SetPuzzleActive(const HintLink* link, bool active) {
  if (!engine::IsAlive(link)) {
    engine::Log::Error("A puzzle flag was set through a missing hint link", this);
    return;
  }
  SetPuzzleActiveByKey(link->Key(), active);
}

void HintManager::SetPuzzleActiveInScene(std::string_view scene_name, std::string_view object_name,
                                         bool active) {
  SetPuzzleActiveByKey(CrossSceneReference::MakeKey(scene_name, object_name), active);
}

void HintManager::SetPuzzleActiveByKey(std::string_view key, bool active) {
  HintEntry* entry = Find(key);
  // An unknown key is ignored without a log, unlike in SetHintAvailableByKey; a link without a
  // hint arrives here with an empty key.
  if (entry == nullptr || entry->puzzle_active == active) return;
  entry->puzzle_active = active;
  UpdateCandidate(*entry);
}

bool HintManager::IsPuzzleActive(const HintLink* link) const {
  if (!engine::IsAlive(link)) {
    engine::Log::Error("A puzzle flag was read through a missing hint link", this);
    return false;
  }
  return IsPuzzleActiveByKey(link->Key());
}

bool HintManager::IsPuzzleActiveInScene(std::string_view scene_name,
                                        std::string_view object_name) const {
  return IsPuzzleActiveByKey(CrossSceneReference::MakeKey(scene_name, object_name));
}

bool HintManager::IsPuzzleActiveByKey(std::string_view key) const {
  const HintEntry* entry = Find(key);
  if (entry == nullptr) {
    engine::Log::Error(engine::Str(kMissingHint, key), this);
    return false;
  }
  return entry->puzzle_active;
}

void HintManager::SetHintAvailable(const engine::Component* component, bool available) {
  SetHintAvailableByKey(CrossSceneReference::KeyOf(component), available);
}

void HintManager::SetHintAvailableInScene(std::string_view scene_name, std::string_view object_name,
                                          bool available) {
  SetHintAvailableByKey(CrossSceneReference::MakeKey(scene_name, object_name), available);
}

void HintManager::SetHintAvailableByKey(std::string_view key, bool available) {
  HintEntry* entry = Find(key);
  if (entry == nullptr) {
    engine::Log::Error(engine::Str(kMissingHint, key, "; its availability is unchanged"), this);
    return;
  }
  if (entry->available == available) return;
  entry->available = available;
  UpdateCandidate(*entry);
}

bool HintManager::IsHintAvailable(const engine::Component* component) const {
  return IsHintAvailableByKey(CrossSceneReference::KeyOf(component));
}

bool HintManager::IsHintAvailableInScene(std::string_view scene_name,
                                         std::string_view object_name) const {
  return IsHintAvailableByKey(CrossSceneReference::MakeKey(scene_name, object_name));
}

bool HintManager::IsHintAvailableByKey(std::string_view key) const {
  const HintEntry* entry = Find(key);
  if (entry == nullptr) {
    engine::Log::Error(engine::Str(kMissingHint, key), this);
    return false;
  }
  return entry->available;
}

void HintManager::SetHintSet(const engine::Component* component, int index) {
  SetHintSetByKey(CrossSceneReference::KeyOf(component), index);
}

void HintManager::SetHintSetInScene(std::string_view scene_name, std::string_view object_name,
                                    int index) {
  SetHintSetByKey(CrossSceneReference::MakeKey(scene_name, object_name), index);
}

void HintManager::SetHintSetByKey(std::string_view key, int index) {
  HintEntry* entry = Find(key);
  if (entry == nullptr) {
    engine::Log::Error(engine::Str(kMissingHint, key, "; its hint set is unchanged"), this);
    return;
  }
  entry->set_index = index;
  entry->stage_count = CountStages(entry->ActiveSet());
  // A stage remembered for the old set means nothing in the new one. The current hint starts over
  // for the same reason, with no stage ready and its full delay.
  set_aside_.erase(entry->key);
  if (entry->key != current_key_) return;
  stage_ = -1;
  countdown_ = initial_countdown_ = DelayOf(*entry);
  ResetHud();
}

// Works as a toggle: opens the ready stage's text, or closes the text that is open.
void HintManager::ShowHint() {
  const HintEntry* current = CurrentHint();
  if (current != nullptr && !text_open_) {
    text_open_ = true;
    shown_stage_ = stage_;
    if (HudRoot* hud = HudRoot::Instance()) hud->SetHintButtonFlashing(false);
    // Only a countdown stopped for the player is started; opening the text again leaves a running
    // one alone. initial_countdown_ is tested too because it keeps the delay when a countdown has
    // run out below 0.
    if (IsStopped(countdown_) && IsStopped(initial_countdown_)) {
      countdown_ = initial_countdown_ = next_stage_delay_;
      CindralController* controller = CindralController::Instance();
      // A hint marked leave_room gets a delay of its own while the player is inside a sub-level,
      // and arms the notice that OnStageCountdownEnded shows if no stage is left by then.
      if (current->leave_room && controller != nullptr && controller->IsInSubLevel() &&
          !controller->IsSubLevelPending()) {
        countdown_ = initial_countdown_ = leave_room_delay_;
        leave_room_armed_ = true;
      }
    }
    ShowStageText(stage_);
    // Levels count the ready stages from 1, so stage_ 1 is level 2.
    int level = stage_ + 1;
    HintShown.Invoke(this, {level, current->stage_count});
    if (TelemetryReporter* reporter = TelemetryReporter::Instance()) reporter->NoteHintLevel(level);
    // The stage a player has read is kept at once: a game quit before the next checkpoint
    // would otherwise come back with that stage unread and its countdown lost.
    if (SaveSlotManager* slots = SaveSlotManager::Instance()) slots->RequestSave();
    return;
  }
  if (text_open_) CloseHintText();
}

void HintManager::ShowStageText(int stage) {
  shown_stage_ = stage;
  const HintEntry* current = CurrentHint();
  if (current == nullptr) return;
  if (HintTextManager* text = HintTextManager::Instance()) {
    text->ShowText(StageKey(current->ActiveSet(), stage), std::string(), text_duration_);
  }
}

// Used by HintHud::SelectStage, which has the row in use already: HintShown is not raised and the
// countdown stays as it is.
void HintManager::ShowStageTextInPlace(int stage) {
  shown_stage_ = stage;
  const HintEntry* current = CurrentHint();
  if (current == nullptr) return;
  if (HintTextManager* text = HintTextManager::Instance()) {
    text->ShowTextInPlace(StageKey(current->ActiveSet(), stage), text_duration_);
  }
}

void HintManager::SetHintsEnabled(bool enabled) {
  HudRoot* hud = HudRoot::Instance();
  if (hud == nullptr) return;
  // With no stage ready there is nothing to open, so the button stays hidden even when hints are
  // turned on.
  hud->SetHintButtonVisible(enabled && stage_ != -1);
  hud->SetHintButtonFlashing(false);
}

bool HintManager::HintsEnabled() {
  SaveSlotManager* slots = SaveSlotManager::Instance();
  const GameOptions* options = slots != nullptr ? slots->CurrentOptions() : nullptr;
  // No save slot manager or no options means that hints are on.
  return options == nullptr || options->HintsEnabled();
}

bool HintManager::IsCandidate(std::string_view key) const {
  return std::find(candidates_.begin(), candidates_.end(), key) != candidates_.end();
}

bool HintManager::IsSceneOfKeyLoaded(std::string_view key) {
  size_t at = key.find(CrossSceneReference::kKeySeparator);
  // A key without a separator names no scene, so no scene can hold it back.
  if (at == std::string_view::npos) return true;
  std::string_view scene_name = key.substr(0, at);
  for (int i = 0; i < engine::SceneManager::SceneCount(); ++i) {
    const engine::Scene* scene = engine::SceneManager::GetSceneAt(i);
    if (scene != nullptr && scene->IsLoaded() && scene->Name() == scene_name) return true;
  }
  return false;
}

const HintEntry* HintManager::CurrentHint() const {
  return current_key_.empty() ? nullptr : Find(current_key_);
}

void HintManager::SetCountdown(float seconds) { countdown_ = initial_countdown_ = seconds; }

void HintManager::ResetCountdown() {
  // Gives the full delay again only before the first stage is ready and while time is left: 12 of
  // 60 s becomes 60.
  if (countdown_ > 0.0f && stage_ == -1) countdown_ = initial_countdown_;
}

std::string HintManager::StageKey(const std::string& prefix, int stage) {
  return prefix + StageSuffix(stage);
}

std::string HintManager::StageSuffix(int stage) { return engine::Str(kStageSuffix, stage + 1); }

int HintManager::CountStages(const std::string& prefix) {
  if (prefix.empty()) return 0;
  // Counts keys without a gap from stage 0: with LAMP_H1, LAMP_H2 and LAMP_H4 present the result
  // is 2.
  int n = 0;
  while (Localization::Has(StageKey(prefix, n))) ++n;
  return n;
}

void HintManager::Update() {
  CindralController* controller = CindralController::Instance();
  const HintEntry* current = CurrentHint();
  // An area left takes its hints out of the choice and an area entered brings them back. While
  // an area is being entered the choice waits for it: a loaded game's hint may be of that area.
  bool entering = controller != nullptr && controller->IsSubLevelPending();
  // Both pointers lead into entries_, so comparing them compares the hints.
  if (current != nullptr && !entering && BestCandidate() != current) {
    // Progress is kept only for a hint whose scene is gone; one displaced by a better candidate
    // starts over when it is chosen again. The copy has to be taken before the key and stage are
    // cleared below.
    if (!IsSceneOfKeyLoaded(current->key))
      set_aside_[current_key_] = {stage_, countdown_, initial_countdown_};
    current_key_.clear();
    stage_ = -1;
    current = nullptr;
  }
  if (current == nullptr) {
    ChooseHint();
    current = CurrentHint();
    if (current == nullptr) return;
  }
  // Returns only while an area is being entered, since a choice made otherwise has its scene
  // loaded: the countdown and the button wait for the area.
  if (!IsSceneOfKeyLoaded(current->key)) return;
  if (restore_button_) {
    restore_button_ = false;
    ShowLoadedStageButton();
  }
  // Covers both a countdown stopped for the player and one that has run out after the last stage.
  if (countdown_ <= 0.0f) return;
  if (controller == nullptr || !controller->IsCutscenePlaying()) {
    countdown_ -= engine::Time::DeltaTime();
  }
  if (countdown_ < 0.0f) OnStageCountdownEnded();
}

void HintManager::OnStageCountdownEnded() {
  const HintEntry* current = CurrentHint();
  HudRoot* hud = HudRoot::Instance();
  // Update calls this only with a current hint, so current is not null. With 4 stages, stage_ 2
  // moves on to 3; at 3 the test fails and the leave-room notice has its turn.
  if (stage_ + 1 < current->stage_count) {
    ++stage_;
    countdown_ = initial_countdown_ = kStopped;
    // The stage counts as ready even with hints turned off: SetHintsEnabled(true) then finds
    // stage_ above -1 and shows the button.
    if (!HintsEnabled()) {
      if (hud != nullptr) {
        hud->SetHintButtonVisible(false);
        hud->SetHintButtonFlashing(false);
      }
      return;
    }
    if (text_open_) {
      // HintHud::SelectStage swaps the open text in place, so the button is left as it is.
      StageReady.Invoke(this, {stage_});
    } else {
      if (hud != nullptr) {
        hud->SetHintButtonVisible(true);
        hud->SetHintButtonFlashing(true);
      }
      if (sound_armed_) {
        sound_armed_ = false;
        GameUtils::PlayOneShot(hint_sound_.Get(), AmbientAudioManager::InterfaceGroup(), 1.0f);
      }
    }
    SaveSlotManager* slots = SaveSlotManager::Instance();
    // The slot manager's flag makes the explanation appear once; with no slot manager to remember
    // it, it is not shown at all.
    if (slots != nullptr && !slots->HintHelpShown()) {
      if (HintTextManager* text = HintTextManager::Instance()) {
        text->ShowText(kHelpTextKey, kHelpTitleKey, kNoticeSeconds);
      }
      slots->SetHintHelpShown(true);
    }
    return;
  }
  if (leave_room_armed_) {
    if (HintTextManager* text = HintTextManager::Instance()) {
      text->ShowText(leave_room_text_key_, kHelpTitleKey, kNoticeSeconds);
    }
    leave_room_armed_ = false;
  }
}

HintEntry* HintManager::Find(std::string_view key) {
  auto it = entries_.find(key);
  return it != entries_.end() ? &it->second : nullptr;
}

const HintEntry* HintManager::Find(std::string_view key) const {
  auto it = entries_.find(key);
  return it != entries_.end() ? &it->second : nullptr;
}

void HintManager::UpdateCandidate(HintEntry& entry) {
  bool wanted = entry.available && entry.puzzle_active;
  auto it = std::find(candidates_.begin(), candidates_.end(), entry.key);
  if (wanted && it == candidates_.end()) {
    // Counted at this point because registering a definition leaves it out, and the countdown's
    // end compares stage_ with it.
    entry.stage_count = CountStages(entry.ActiveSet());
    candidates_.push_back(entry.key);
    // A new candidate restarts the choice: even a hint that stays the best begins again with no
    // stage ready and its full delay.
    current_key_.clear();
    ChooseHint();
  } else if (!wanted && it != candidates_.end()) {
    candidates_.erase(it);
    set_aside_.erase(entry.key);
    current_key_.clear();
    // Needed because ChooseHint sets stage_ only when it finds a candidate.
    stage_ = -1;
    ChooseHint();
  }
}

float HintManager::DelayOf(const HintEntry& entry) const {
  // A delay of 0 in the entry stands for the manager's default.
  return entry.delay == 0.0f ? default_delay_ : entry.delay;
}

const HintEntry* HintManager::BestCandidate() const {
  const HintEntry* best = nullptr;
  for (const std::string& key : candidates_) {
    const HintEntry* entry = Find(key);
    // Only a lower priority is passed over, so among equals the candidate added last wins:
    // priorities 1, 3, 3 give the second 3.
    if (entry == nullptr || (best != nullptr && entry->priority < best->priority)) continue;
    // A hint of a scene not loaded has no object to lead to.
    if (IsSceneOfKeyLoaded(key)) best = entry;
  }
  return best;
}

void HintManager::ChooseHint() {
  const HintEntry* best = BestCandidate();
  bool resumed = false;
  if (best != nullptr) {
    current_key_ = best->key;
    stage_ = -1;
    countdown_ = initial_countdown_ = DelayOf(*best);
    if (auto aside = set_aside_.find(best->key); aside != set_aside_.end()) {
      // Back in its area: it goes on where it was left.
      stage_ = std::clamp(aside->second.stage, -1, std::max(-1, best->stage_count - 1));
      countdown_ = aside->second.countdown;
      initial_countdown_ = aside->second.initial_countdown;
      // From here the live fields hold the progress; Update stores a new copy if the area is left
      // again.
      set_aside_.erase(aside);
      resumed = true;
    }
    if (LogsChoices())
      engine::Log::Info(engine::Str("Hint chosen: ", current_key_,
                                    resumed ? engine::Str(", resumed at stage ", stage_ + 1)
                                            : engine::Str(", first stage in ", countdown_, " s")),
                        this);
  }
  // Clears restore_button_ as well, so the flag for a resumed hint can only be set after it.
  ResetHud();
  // Its ready stage is offered again on the button, as a loaded game's is.
  if (resumed) restore_button_ = true;
}

void HintManager::ResetHud() {
  HudRoot* hud = HudRoot::Instance();
  if (hud != nullptr) {
    HintHud* row = hud->GetHintHud();
    // An enabled row means that a hint text is in use; it is closed by showing an empty text for 0
    // s.
    if (row != nullptr && row->Enabled()) {
      if (HintTextManager* text = HintTextManager::Instance()) text->ShowText("", "", 0.0f);
    }
    hud->SetHintButtonFlashing(false);
    hud->SetHintButtonVisible(false);
  }
  sound_armed_ = false;
  restore_button_ = false;
}

void HintManager::ShowLoadedStageButton() {
  HudRoot* hud = HudRoot::Instance();
  if (hud == nullptr) return;
  // A stage ready when the game was saved is offered again; without the button no further
  // stage would come for the last one, and the player would be left without it.
  bool ready = stage_ != -1 && HintsEnabled();
  if (!ready) {
    // The indicator first: a hidden button's flashing is out of reach.
    hud->SetHintButtonFlashing(false);
    hud->SetHintButtonVisible(false);
    return;
  }
  hud->SetHintButtonVisible(true);
  // Its indicator is on while it was not yet viewed (its countdown stopped for the player).
  hud->SetHintButtonFlashing(IsStopped(initial_countdown_));
}

void HintManager::CloseHintText() {
  HudRoot* hud = HudRoot::Instance();
  HintHud* row = hud != nullptr ? hud->GetHintHud() : nullptr;
  if (row != nullptr && row->Enabled()) {
    if (HintTextManager* text = HintTextManager::Instance()) text->ShowText("", "", 0.0f);
  }
}

// SaveState and LoadState cast to this type and do nothing with another.
std::unique_ptr<SavedState> HintManager::CreateSavedState() {
  return std::make_unique<HintManagerSavedState>();
}

void HintManager::SaveState(SavedState& state) {
  auto* saved = dynamic_cast<HintManagerSavedState*>(&state);
  if (saved == nullptr) return;
  // Emptied first, as the lists further down are, so that a state object used twice keeps no old
  // entries.
  saved->entries.clear();
  for (const auto& [key, entry] : entries_) saved->entries.emplace(key, entry);
  saved->candidate_keys = candidates_;
  saved->current_hint_key = CurrentHint() != nullptr ? current_key_ : std::string();
  saved->stage = stage_;
  saved->countdown = countdown_;
  saved->initial_countdown = initial_countdown_;
  saved->set_aside_keys.clear();
  saved->set_aside_stages.clear();
  saved->set_aside_countdowns.clear();
  saved->set_aside_initial_countdowns.clear();
  for (const auto& [key, aside] : set_aside_) {
    saved->set_aside_keys.push_back(key);
    saved->set_aside_stages.push_back(aside.stage);
    saved->set_aside_countdowns.push_back(aside.countdown);
    saved->set_aside_initial_countdowns.push_back(aside.initial_countdown);
  }
}

void HintManager::LoadState(const SavedState& state, int version) {
  const auto* saved = dynamic_cast<const HintManagerSavedState*>(&state);
  if (saved == nullptr) return;
  // Only what play changes is taken over; hint sets, priority and delay stay as the definitions
  // gave them. The entries go first because the candidates below count their stages from the
  // restored set_index.
  for (const auto& [key, entry] : saved->entries) {
    HintEntry* own = Find(key);
    if (own == nullptr) continue;
    own->puzzle_active = entry.puzzle_active;
    own->available = entry.available;
    own->set_index = entry.set_index;
    // A hint offered before the save keeps the count it had, as in the game that never stopped.
    own->stage_count = entry.stage_count;
  }
  candidates_.clear();
  for (const std::string& key : saved->candidate_keys) {
    HintEntry* entry = Find(key);
    // Drops repeats and keys without an entry, so candidates_ holds each key once.
    if (entry == nullptr || IsCandidate(key)) continue;
    entry->stage_count = CountStages(entry->ActiveSet());
    candidates_.push_back(key);
  }
  current_key_ = Find(saved->current_hint_key) != nullptr ? saved->current_hint_key : std::string();
  stage_ = saved->stage;
  if (const HintEntry* current = CurrentHint()) {
    // The last stage is the highest a ready stage can be.
    stage_ = std::clamp(stage_, -1, std::max(-1, current->stage_count - 1));
  }
  countdown_ = std::max(kLoadedCountdownFloor, saved->countdown);
  // Restored as saved and not raised to the floor, so that ShowLoadedStageButton can still tell
  // from it whether the ready stage was left unviewed.
  initial_countdown_ = saved->initial_countdown;
  set_aside_.clear();
  // The shortest list sets the limit, so lists of unequal length are not read past their end: 3
  // keys with 2 stages restore at most 2 hints.
  const size_t asides =
      std::min({saved->set_aside_keys.size(), saved->set_aside_stages.size(),
                saved->set_aside_countdowns.size(), saved->set_aside_initial_countdowns.size()});
  for (size_t i = 0; i < asides; ++i)
    if (Find(saved->set_aside_keys[i]) != nullptr)
      set_aside_[saved->set_aside_keys[i]] = {saved->set_aside_stages[i],
                                              saved->set_aside_countdowns[i],
                                              saved->set_aside_initial_countdowns[i]};
  // The button is left to Update, which deals with it once the hint's scene is loaded.
  restore_button_ = true;
}

void HintManager::RegisterType(engine::TypeBuilder<HintManager>& t) {
  // A load restarts the countdown at no less than kLoadedCountdownFloor; the countdowns of the
  // hints put aside ran on until their area was gone, which a game quit at the leave's save
  // never saw.
  SaveStateDigest::LeaveOut({"HintManagerSavedState", "", "countdown"});
  SaveStateDigest::LeaveOut({"HintManagerSavedState", "", "setAsideCountdowns"});
  t.Base<SaveableBehaviour>()
      .Field("textDuration", &HintManager::text_duration_)
      .Field("defaultDelay", &HintManager::default_delay_)
      .Field("nextStageDelay", &HintManager::next_stage_delay_)
      .Field("leaveRoomDelay", &HintManager::leave_room_delay_)
      .Field("leaveRoomTextKey", &HintManager::leave_room_text_key_)
      .Field("hintSound", &HintManager::hint_sound_)
      .Message("ShowHint", &HintManager::ShowHint);
}

}  // namespace cindral
