#pragma once

#include <vector>

#include "engine/base/Event.h"
#include "engine/base/Ref.h"
#include "engine/base/TypeRegistry.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Behaviour.h"
#include "game/audio/AudioEventSource.h"
#include "game/levels/CrossAreaData.h"
#include "game/nodes/VisibilityController.h"
#include "game/playeraids/HintLink.h"
#include "game/puzzles/families/PuzzleItemFreeRotateWithSolution.h"
#include "game/puzzles/framework/PuzzleItem.h"
#include "game/puzzles/items/NoiseRotorDisplay.h"

namespace cindral {

struct SceneRestoredEventArgs;

// The radio: switched on and off by a power item, tuned with a dial whose solution angles are
// the stations. Near a station the static fades into the signal; the first set-up solves when
// tuned while powered, the second publishes the chosen station. Both share their state through
// the blackboard.
class PuzzleItemNoiseRotor : public PuzzleItem {
 public:
  // Its values live under the curiosity area's anatomical model, which sets the second set-up.
  static constexpr const char* kBlackboardObject = levels::kAnatomicalModelBoard;
  static constexpr const char* kSecondSetup = levels::kSecondSetupFlag;
  static constexpr const char* kPowerOn = "PowerOn";
  static constexpr const char* kTuned = "Tuned";
  static constexpr const char* kStation = "Station";
  static constexpr const char* kDialsSynced = "DialsSynced";
  static constexpr int kNoStation = -1;

  void Start() override;
  void Update() override;
  void OnDestroy() override;

  void PowerOn();
  void PowerOff();

  bool SecondSetup() const;
  PuzzleItemFreeRotateWithSolution* ActiveDial() const;
  // The station nearest to the active dial and how near, 0..1, as of the last frame.
  int Station() const { return station_; }
  float Closeness() const { return closeness_; }

  void SetDials(PuzzleItemFreeRotateWithSolution* a, PuzzleItemFreeRotateWithSolution* b) {
    dial_a_ = a;
    dial_b_ = b;
  }
  void SetBehaviours(engine::Behaviour* a, engine::Behaviour* b) {
    behaviour_a_ = a;
    behaviour_b_ = b;
  }
  void SetSyncedVisibility(VisibilityController* hide, VisibilityController* show) {
    hide_when_synced_ = hide;
    show_when_synced_ = show;
  }
  void SetPowerItem(PuzzleItem* item) { power_item_ = item; }
  void SetDisplay(NoiseRotorDisplay* display) { display_ = display; }
  void SetHintObject(HintLink* hint) { hint_object_ = hint; }
  void SetSources(AudioEventSource* noise, AudioEventSource* signal,
                  std::vector<engine::Ref<AudioEventSource>> stations) {
    noise_source_ = noise;
    signal_source_ = signal;
    station_sources_ = std::move(stations);
  }
  void SetTuningWindow(float degrees) { tuning_window_ = degrees; }

  static void RegisterType(engine::TypeBuilder<PuzzleItemNoiseRotor>& t);

 private:
  void OnPowerSolved(engine::Object* sender, const engine::EventArgs& args);
  void OnPowerUnsolved(engine::Object* sender, const engine::EventArgs& args);
  void OnSceneRestored(engine::Object* sender, const SceneRestoredEventArgs& args);
  void SetBlackboard(const char* name, const engine::Variant& value) const;
  void SetDialsSolvable(bool solvable);
  void SetOwnHintAvailable(bool available);
  // Chooses the station and its distance in degrees from the dial's signed total angle.
  void FindStation(const PuzzleItemFreeRotateWithSolution& dial, bool second, float& distance);
  void UpdateStationSounds();

  engine::Ref<PuzzleItemFreeRotateWithSolution> dial_a_;
  engine::Ref<PuzzleItemFreeRotateWithSolution> dial_b_;
  engine::Ref<engine::Behaviour> behaviour_a_;
  engine::Ref<engine::Behaviour> behaviour_b_;
  engine::Ref<VisibilityController> hide_when_synced_;
  engine::Ref<VisibilityController> show_when_synced_;
  engine::Ref<PuzzleItem> power_item_;
  engine::Ref<NoiseRotorDisplay> display_;
  engine::Vector2 display_first_range_{5.0f, 12.0f};
  engine::Vector2 display_level_range_{0.4f, 0.5f};
  engine::Vector2 display_second_range_{0.03f, 0.3f};
  float tuning_window_ = 30.0f;
  float audio_damping_ = 0.5f;
  float noise_period_short_ = 90.0f;
  float noise_period_long_ = 360.0f;
  float noise_pitch_min_ = 0.3f;
  float noise_pitch_max_ = 1.5f;
  engine::Ref<HintLink> hint_object_;
  engine::Ref<AudioEventSource> noise_source_;
  engine::Ref<AudioEventSource> signal_source_;
  std::vector<engine::Ref<AudioEventSource>> station_sources_;

  int station_ = kNoStation;
  float closeness_ = 0.0f;
  bool no_stations_logged_ = false;
  std::vector<engine::ScopedSubscription> subscriptions_;
  engine::ScopedSubscription scene_restored_;
};

}  // namespace cindral
