#pragma once

#include <memory>

#include "engine/anim/Animation.h"
#include "engine/base/Event.h"
#include "engine/base/FieldInfo.h"
#include "engine/base/Ref.h"
#include "game/puzzles/families/PuzzleItemRotateSegments.h"
#include "game/puzzles/framework/PuzzleItem.h"

namespace cindral {

struct SceneRestoredEventArgs;

// One compass switch of a weather vane: active (its item made active, its clip played forward)
// while the vane rests on its segment.
struct WeatherVaneSwitch {
  engine::Ref<engine::Animation> switch_animation;
  engine::Ref<PuzzleItem> switch_item;
  // -1 matches no segment.
  int segment = -1;
  // Run time, rebuilt after a restore.
  bool active = false;
  bool animated = false;

  static void RegisterStruct(engine::StructBuilder<WeatherVaneSwitch>& b);
};

// The vane's record: the rotatable's, and how many switches the level graph has reported.
struct PuzzleItemWeatherVaneState : PuzzleItemRotatableState {
  int switch_count = 0;

  static void RegisterFields(SavedStateBuilder<PuzzleItemWeatherVaneState>& b);
};

// A segment ring with four compass switches. Settling on a switch's segment activates the
// switch; turning away deactivates all of them. The level graph reports each switch the player
// then operates; the fourth report solves the vane.
class PuzzleItemWeatherVane : public PuzzleItemRotateSegments {
 public:
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  void CountSwitch();
  int SwitchCount() const { return switch_count_; }

  void UpdateSwitches();
  void SetSwitchActive(WeatherVaneSwitch& which, bool on);
  void AnimateSwitch(WeatherVaneSwitch& which);

  WeatherVaneSwitch& North() { return north_; }
  WeatherVaneSwitch& South() { return south_; }
  WeatherVaneSwitch& East() { return east_; }
  WeatherVaneSwitch& West() { return west_; }

  std::unique_ptr<SavedState> CreateSavedState() override;
  void SaveState(SavedState& state) override;
  void LoadState(const SavedState& state, int version) override;

  static void RegisterType(engine::TypeBuilder<PuzzleItemWeatherVane>& t);

 private:
  void OnFinishedMoving(engine::Object* sender, const engine::EventArgs& args);
  void OnSegmentChange(engine::Object* sender, const SegmentChangeEventArgs& args);
  void OnSceneRestored(engine::Object* sender, const SceneRestoredEventArgs& args);
  template <class F>
  void ForEachSwitch(F&& f) {
    f(north_);
    f(south_);
    f(east_);
    f(west_);
  }

  WeatherVaneSwitch north_;
  WeatherVaneSwitch south_;
  WeatherVaneSwitch east_;
  WeatherVaneSwitch west_;
  int switch_count_ = 0;
  bool reported_missing_ = false;

  engine::ScopedSubscription finished_moving_;
  engine::ScopedSubscription segment_change_;
  engine::ScopedSubscription scene_restored_;
};

}  // namespace cindral
