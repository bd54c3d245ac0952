/*
 * Runs a tunable radio whose noise gives way to a station as a dial nears its target angle. The
 * power item's events call PowerOn and PowerOff, which enable and disable Update, so tuning is
 * followed only while the power is on. Each Update finds the nearest station, turns its distance
 * into a closeness from 0 to 1, and uses that for the volumes and the display. A blackboard flag
 * selects between a first setup, with one dial and one signal, and a second with another dial and
 * a list of stations.
 */
#include "game/puzzles/items/PuzzleItemNoiseRotor.h"

#include <cmath>
#include <typeinfo>

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/math/Mathf.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/audio/AudioByTriggerBox.h"
#include "game/core/MathUtil.h"
#include "game/core/SceneLoader.h"
#include "game/frontend/PauseManager.h"
#include "game/nodes/ObjectSyncBlackboard.h"
#include "game/playeraids/HintManager.h"
#include "game/save/SaveManager.h"

namespace cindral {

using engine::Mathf;

namespace {
const std::string& Key() { return VisibilityController::GetKey(typeid(PuzzleItemNoiseRotor)); }

void SetTriggerBox(AudioEventSource* source, bool enabled) {
  if (source == nullptr) return;
  if (auto* box = source->GetGameObject()->GetComponent<AudioByTriggerBox>())
    box->set_Enabled(enabled);
}
// Unlike the helpers around it, this one needs a non-null source; a source without a box counts as
// not enabled.
bool TriggerBoxEnabled(const AudioEventSource* source) {
  auto* box = source->GetGameObject()->GetComponent<AudioByTriggerBox>();
  return box != nullptr && box->get_Enabled();
}
// The box is switched off as well because UpdateStationSounds will not start a source whose box is
// still enabled.
void Silence(AudioEventSource* source) {
  if (source == nullptr) return;
  SetTriggerBox(source, false);
  source->Stop();
}
void SetVisible(PuzzleItemFreeRotateWithSolution* dial, bool visible) {
  if (dial == nullptr) return;
  if (auto* v = dial->GetGameObject()->GetComponent<VisibilityController>())
    v->SetVisibleForKey(visible, Key());
}
}  // namespace

// Read again on each call, so a changed flag takes effect at the next use. Without a blackboard
// the first setup applies.
bool PuzzleItemNoiseRotor::SecondSetup() const {
  ObjectSyncBlackboard* board = ObjectSyncBlackboard::Instance();
  return board != nullptr && board->GetValue<bool>(kBlackboardObject, kSecondSetup, false);
}

void PuzzleItemNoiseRotor::SetBlackboard(const char* name, const engine::Variant& value) const {
  if (ObjectSyncBlackboard* board = ObjectSyncBlackboard::Instance())
    board->Set(kBlackboardObject, name, value);
}

PuzzleItemFreeRotateWithSolution* PuzzleItemNoiseRotor::ActiveDial() const {
  return SecondSetup() ? dial_b_.Get() : dial_a_.Get();
}

void PuzzleItemNoiseRotor::Start() {
  PuzzleItem::Start();
  if (PuzzleItem* power = power_item_.Get()) {
    subscriptions_.emplace_back(power->OnSolved.Add(this, &PuzzleItemNoiseRotor::OnPowerSolved));
    subscriptions_.emplace_back(
        power->OnUnSolved.Add(this, &PuzzleItemNoiseRotor::OnPowerUnsolved));
  } else {
    engine::Log::Error(engine::Str("The radio ", GetGameObject()->Name(),
                                   " has no power item; it never switches on"),
                       this);
  }
  if (SaveManager* saves = SaveManager::Instance())
    scene_restored_ = saves->SceneRestored.Add(this, &PuzzleItemNoiseRotor::OnSceneRestored);
  if (HintManager* hints = HintManager::Instance())
    if (HintLink* hint = hint_object_.Get()) hints->SetPuzzleActive(hint, true);
  VisibilityController::RegisterKey(typeid(PuzzleItemNoiseRotor), false);
  PuzzleItemFreeRotateWithSolution* a = dial_a_.Get();
  PuzzleItemFreeRotateWithSolution* b = dial_b_.Get();
  // Both dials are required here: with one missing, no state, visibility or behaviour is changed.
  if (a != nullptr && b != nullptr) {
    bool second = SecondSetup();
    if (second) {
      b->SetState(kActive);
      a->SetState(kDisabled);
      if (engine::Behaviour* behaviour = behaviour_b_.Get()) behaviour->SetEnabled(true);
    } else if (engine::Behaviour* behaviour = behaviour_a_.Get()) {
      behaviour->SetEnabled(true);
    }
    SetVisible(b, second);
    SetVisible(a, !second);
  }
  // Update stays off until PowerOn enables it, either from the power item's event or from a
  // restore that finds the power already solved.
  SetEnabled(false);
}

void PuzzleItemNoiseRotor::OnDestroy() {
  PuzzleItem::OnDestroy();
  scene_restored_ = engine::ScopedSubscription();
}

void PuzzleItemNoiseRotor::OnPowerSolved(engine::Object*, const engine::EventArgs&) { PowerOn(); }
void PuzzleItemNoiseRotor::OnPowerUnsolved(engine::Object*, const engine::EventArgs&) {
  PowerOff();
}

void PuzzleItemNoiseRotor::SetDialsSolvable(bool solvable) {
  if (auto* a = dial_a_.Get()) a->SetSolvable(solvable);
  if (auto* b = dial_b_.Get()) b->SetSolvable(solvable);
}

void PuzzleItemNoiseRotor::SetOwnHintAvailable(bool available) {
  HintManager* hints = HintManager::Instance();
  HintLink* own = GetHintLink();
  if (hints != nullptr && own != nullptr) hints->SetHintAvailable(own, available);
}

void PuzzleItemNoiseRotor::PowerOn() {
  SetBlackboard(kPowerOn, true);
  if (AudioEventSource* noise = noise_source_.Get()) {
    SetTriggerBox(noise, true);
    noise->Play();
  }
  SetState(kActive);
  HintManager* hints = HintManager::Instance();
  if (HintLink* hint = hint_object_.Get(); hint != nullptr && hints != nullptr) {
    hints->SetHintSet(hint, 1);
    hints->SetHintAvailable(hint, false);
  }
  if (!IsSolved()) SetOwnHintAvailable(true);
  SetDialsSolvable(true);
  if (PuzzleItemFreeRotateWithSolution* dial = ActiveDial()) dial->Wake();
  SetEnabled(true);
}

void PuzzleItemNoiseRotor::PowerOff() {
  SetBlackboard(kPowerOn, false);
  Silence(noise_source_.Get());
  Silence(signal_source_.Get());
  for (const auto& station : station_sources_) Silence(station.Get());
  HintManager* hints = HintManager::Instance();
  // Offered again only in the first setup; in the second the hint keeps the state it had.
  if (HintLink* hint = hint_object_.Get(); hint != nullptr && hints != nullptr && !SecondSetup())
    hints->SetHintAvailable(hint, true);
  SetDialsSolvable(false);
  SetEnabled(false);
}

void PuzzleItemNoiseRotor::OnSceneRestored(engine::Object*, const SceneRestoredEventArgs& args) {
  engine::Scene* scene = GetGameObject()->GetScene();
  if (scene == nullptr || args.scene_name != scene->Name()) return;
  if (PuzzleItem* power = power_item_.Get(); power != nullptr && power->IsSolved()) PowerOn();
  ObjectSyncBlackboard* board = ObjectSyncBlackboard::Instance();
  // The hand-over to dial B happens once. It takes over dial A's total angle, and the flag written
  // below stops later restores from overwriting the angle dial B has been turned to since.
  if (board == nullptr || !SecondSetup() ||
      board->GetValue<bool>(kBlackboardObject, kDialsSynced, false))
    return;
  PuzzleItemFreeRotateWithSolution* a = dial_a_.Get();
  PuzzleItemFreeRotateWithSolution* b = dial_b_.Get();
  if (a != nullptr && b != nullptr) b->SetAngle(a->TotalAngle());
  SetBlackboard(kDialsSynced, true);
  if (VisibilityController* hide = hide_when_synced_.Get())
    hide->SetVisibleForReason(false, VisibilityReason::kScript);
  if (VisibilityController* show = show_when_synced_.Get())
    show->SetVisibleForReason(true, VisibilityReason::kScript);
}

// Sets station_ and gives back through distance how far the dial is from it. Angles are compared
// without wrapping: 370 is 360 away from a target of 10.
void PuzzleItemNoiseRotor::FindStation(const PuzzleItemFreeRotateWithSolution& dial, bool second,
                                       float& distance) {
  const std::vector<float>& stations = dial.TargetAngles();
  if (stations.empty()) {
    // Nothing to tune to: silence rather than reading past the list.
    if (!no_stations_logged_)
      engine::Log::Error(engine::Str("The radio dial ", dial.GetGameObject()->Name(),
                                     " has no solution angles: no station can be tuned"),
                         this);
    // Update gets here every frame, so the flag holds the message to one. The infinite distance
    // then falls outside the tuning window and closeness becomes 0.
    no_stations_logged_ = true;
    station_ = kNoStation;
    distance = Mathf::Infinity;
    return;
  }
  float angle = dial.TotalAngle();
  station_ = 0;
  distance = std::fabs(angle - stations[0]);
  // In the first setup only the first target counts, however many are listed.
  if (!second) return;
  for (size_t i = 1; i < stations.size(); ++i) {
    float d = std::fabs(angle - stations[i]);
    // Strictly less keeps the lower index on a tie: at 60, halfway between targets 30 and 90,
    // station 0 stays chosen.
    if (d < distance) {
      distance = d;
      station_ = static_cast<int>(i);
    }
  }
}

void PuzzleItemNoiseRotor::UpdateStationSounds() {
  for (size_t i = 0; i < station_sources_.size(); ++i) {
    AudioEventSource* source = station_sources_[i].Get();
    if (source == nullptr) continue;
    if (static_cast<int>(i) == station_) {
      // A source starts at volume 0, and in the second setup Update then fades it in. One whose
      // box is already enabled is left alone even when it is not playing.
      if (!source->IsPlaying() && !TriggerBoxEnabled(source)) {
        SetTriggerBox(source, true);
        source->SetVolume(0.0f);
        source->Play();
      }
    } else if (source->IsPlaying()) {
      Silence(source);
    }
  }
}

void PuzzleItemNoiseRotor::Update() {
  if (PauseManager* pause = PauseManager::Instance(); pause != nullptr && pause->IsPaused()) return;
  if (SceneLoader* loader = SceneLoader::Instance(); loader != nullptr && loader->HasDestination())
    return;
  AudioEventSource* noise = noise_source_.Get();
  AudioEventSource* signal = signal_source_.Get();
  PuzzleItemFreeRotateWithSolution* dial = ActiveDial();
  if (noise == nullptr || signal == nullptr || dial == nullptr) return;
  bool second = SecondSetup();

  // fmod keeps the sign of its input, so the absolute value keeps both remainders from going
  // negative. With periods of 100 and 30, an angle of 250 would give x = 0.5 and y = 10 / 30 =
  // 0.33. The pitch follows from the angle alone, so returning to an angle returns its pitch.
  float a = std::fabs(dial->TotalAngle());
  float x = Mathf::InverseLerp(0.0f, noise_period_long_, std::fmod(a, noise_period_long_));
  float y = Mathf::InverseLerp(0.0f, noise_period_short_, std::fmod(a, noise_period_short_));
  noise->SetPitch(Mathf::Lerp(noise_pitch_min_, noise_pitch_max_, Mathf::PerlinNoise(x, y)));

  float distance = 0.0f;
  FindStation(*dial, second, distance);
  UpdateStationSounds();
  // The range runs backwards so that closeness is 1 on the station and 0 at the window's edge:
  // with a window of 20, a distance of 5 gives 0.75.
  closeness_ =
      distance < tuning_window_ ? Mathf::InverseLerp(tuning_window_, 0.0f, distance) : 0.0f;

  AudioEventSource* heard = signal;
  if (second) {
    // The targets come from the dial and the sources from a separate list, so a station may have
    // no source; heard is then null and just the noise is adjusted.
    heard = station_ >= 0 && station_ < static_cast<int>(station_sources_.size())
                ? station_sources_[static_cast<size_t>(station_)].Get()
                : nullptr;
  } else if (!signal->IsPlaying()) {
    signal->SetVolume(0.0f);
    signal->Play();
  }
  // One blend serves both fades, which move partway to their targets per frame. The targets add up
  // to 1: closeness 0.75 sends the noise towards 0.25.
  float blend = MathUtil::Damp(audio_damping_);
  if (heard != nullptr) heard->SetVolume(Mathf::Lerp(heard->Volume(), closeness_, blend));
  noise->SetVolume(Mathf::Lerp(noise->Volume(), 1.0f - closeness_, blend));

  if (NoiseRotorDisplay* display = display_.Get()) {
    display->SetLevel(Mathf::Lerp(display_level_range_.x, display_level_range_.y, closeness_));
    // Element 0 has to exist before it is assigned below.
    if (display->Entries().empty()) display->Entries().emplace_back();
    display->Entries()[0] =
        engine::Vector2(Mathf::Lerp(display_first_range_.x, display_first_range_.y, closeness_),
                        Mathf::Lerp(display_second_range_.x, display_second_range_.y, closeness_));
  }

  PuzzleItem* power = power_item_.Get();
  // Tuned depends on the dial's own solved state and not on closeness, so a loud station alone is
  // not enough.
  bool tuned = dial->IsSolved() && power != nullptr && power->IsSolved();
  SetBlackboard(kTuned, tuned);
  SetBlackboard(kStation, station_);
  // The second setup reports its tuning to the blackboard but leaves this item's solved state and
  // hint alone.
  if (second) return;
  // Acts only on a change, so staying tuned for many frames solves the item once.
  if (tuned && !IsSolved()) {
    ItemSolved();
    SetOwnHintAvailable(false);
  } else if (!tuned && IsSolved()) {
    Unsolve();
    SetOwnHintAvailable(true);
  }
}

void PuzzleItemNoiseRotor::RegisterType(engine::TypeBuilder<PuzzleItemNoiseRotor>& t) {
  VisibilityController::RegisterKey(typeid(PuzzleItemNoiseRotor), false);
  using T = PuzzleItemNoiseRotor;
  // The strings name the fields independently of the members, so a member can be renamed without
  // changing the name it is registered under.
  t.Base<PuzzleItem>()
      .Field("DialA", &T::dial_a_)
      .Field("DialB", &T::dial_b_)
      .Field("BehaviourA", &T::behaviour_a_)
      .Field("BehaviourB", &T::behaviour_b_)
      .Field("HideWhenSynced", &T::hide_when_synced_)
      .Field("ShowWhenSynced", &T::show_when_synced_)
      .Field("PowerItem", &T::power_item_)
      .Field("Display", &T::display_)
      .Field("DisplayFirstRange", &T::display_first_range_)
      .Field("DisplayLevelRange", &T::display_level_range_)
      .Field("DisplaySecondRange", &T::display_second_range_)
      .Field("TuningWindow", &T::tuning_window_)
      .Field("AudioDamping", &T::audio_damping_)
      .Field("NoisePeriodShort", &T::noise_period_short_)
      .Field("NoisePeriodLong", &T::noise_period_long_)
      .Field("NoisePitchMin", &T::noise_pitch_min_)
      .Field("NoisePitchMax", &T::noise_pitch_max_)
      .Field("HintObject", &T::hint_object_)
      .Field("NoiseSource", &T::noise_source_)
      .Field("SignalSource", &T::signal_source_)
      .Field("StationSources", &T::station_sources_);
}

}  // namespace cindral
