#pragma once

#include "engine/base/Event.h"
#include "engine/math/Vector3.h"
#include "engine/vscript/NodeAdapter.h"
#include "game/mechanisms/driven/DrivenCogBase.h"

namespace cindral {

struct CogSliderState : SaveableEnabledState {
  engine::Vector3 local_position;
  float fraction = 0.0f;
  bool locked = false;

  static void RegisterFields(SavedStateBuilder<CogSliderState>& b) {
    b.Base<SaveableEnabledState>()
        .Field("localPosition", &CogSliderState::local_position)
        .Field("fraction", &CogSliderState::fraction)
        .Field("locked", &CogSliderState::locked);
  }
};

// A rack driven by cogs: it travels along a track of a number of teeth and cuts any turn that
// would carry it past either end. While enabled it spins about its own axis.
class CogSlider : public DrivenCogBase {
 public:
  engine::Event<> ReachedEnd;
  engine::Event<> ReachedStart;

  void Start() override;
  void Update() override;

  float GetAllowedTurn(float teeth) override;
  void Turn(float teeth) override;
  void Lock() { locked_ = true; }
  bool Locked() const { return locked_; }
  float Fraction() const { return fraction_; }

  void SetTrack(const engine::Vector3& direction, float travel, int teeth) {
    direction_ = direction;
    travel_ = travel;
    teeth_ = teeth;
  }
  void SetStartFraction(float fraction) { start_fraction_ = fraction; }
  void SetSpin(const engine::Vector3& axis, float degrees_per_second) {
    spin_axis_ = axis;
    spin_speed_ = degrees_per_second;
  }

  std::unique_ptr<SavedState> CreateSavedState() override;
  void SaveState(SavedState& state) override;
  void LoadState(const SavedState& state, int version) override;

  static void DescribeSockets(engine::NodeAdapter<CogSlider>& a) {
    a.Raises("ReachedEnd", &CogSlider::ReachedEnd).Raises("ReachedStart", &CogSlider::ReachedStart);
  }

  static void RegisterType(engine::TypeBuilder<CogSlider>& t);

 private:
  // False (logged once) for a track without teeth.
  bool HasTeeth();

  engine::Vector3 direction_ = engine::Vector3::Up();
  float travel_ = 1.0f;
  float start_fraction_ = 0.0f;
  int teeth_ = 10;
  bool locked_ = false;
  engine::Vector3 spin_axis_ = engine::Vector3::Forward();
  float spin_speed_ = 360.0f;

  float fraction_ = 0.0f;
  engine::Vector3 parent_direction_;
  bool at_end_ = false;
  bool reported_ = false;
};

}  // namespace cindral
