#pragma once

#include <vector>

#include "engine/base/Event.h"
#include "engine/base/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Transform.h"
#include "engine/vscript/NodeAdapter.h"
#include "game/mechanisms/driven/DrivenCogBase.h"

namespace cindral {

struct DrivenCogState : SaveableEnabledState {
  engine::Quaternion rotation = engine::Quaternion::Identity();
  float position = 0.0f;
  float travel = 0.0f;

  static void RegisterFields(SavedStateBuilder<DrivenCogState>& b) {
    b.Base<SaveableEnabledState>()
        .Field("rotation", &DrivenCogState::rotation)
        .Field("position", &DrivenCogState::position)
        .Field("travel", &DrivenCogState::travel);
  }
};

// A cog turned only by a driver, passing its motion on to the cogs and racks it drives through
// a ratio and reversed. It keeps its position in teeth (0..teeth), raises AtHome on every turn
// that ends near 0 and TurnCompleted after each full run of teeth in one direction, can align
// its teeth with a partner, and saves its pose.
class DrivenCog : public DrivenCogBase {
 public:
  engine::Event<> AtHome;
  engine::Event<> TurnCompleted;

  void Start() override;
  void Update() override;

  float GetAllowedTurn(float teeth) override;
  void Turn(float teeth) override;
  // Within half a tooth of position 0 (or of the full count).
  bool IsAtRest() const;
  // Starts turning this cog until its teeth line up with the target's.
  void SetSyncTarget(DrivenCog* target);

  float Position() const { return position_; }
  float Travel() const { return travel_; }
  std::vector<engine::Ref<DrivenCogBase>>& Driven() { return driven_; }
  void SetDriven(std::vector<engine::Ref<DrivenCogBase>> driven) { driven_ = std::move(driven); }
  void SetTeeth(int teeth) { teeth_ = teeth; }
  int Teeth() const { return teeth_; }
  void SetAxis(const engine::Vector3& axis) { axis_ = axis; }
  void SetRotatingTransform(engine::Transform* transform) { rotating_ = transform; }
  void SetStartOffset(float teeth) { start_offset_ = teeth; }
  void SetHomeThreshold(float teeth) { home_threshold_ = teeth; }
  void SetRatio(float ratio) { ratio_ = ratio; }
  void SetTeethPerTurnEvent(float teeth) { teeth_per_turn_event_ = teeth; }
  void SetSyncSpeed(float degrees_per_second) { sync_speed_ = degrees_per_second; }
  void SetPhaseOffset(float teeth) { phase_offset_ = teeth; }
  engine::Transform* RotatingTransform() const;

  std::unique_ptr<SavedState> CreateSavedState() override;
  void SaveState(SavedState& state) override;
  void LoadState(const SavedState& state, int version) override;

  static void DescribeSockets(engine::NodeAdapter<DrivenCog>& a) {
    a.Raises("AtHome", &DrivenCog::AtHome).Raises("TurnCompleted", &DrivenCog::TurnCompleted);
  }

  static void RegisterType(engine::TypeBuilder<DrivenCog>& t);

 private:
  // False (logged once) when the teeth or the ratio leave no turn to take.
  bool CanTurn();
  // False (logged once) when this cog is already on the query or turn being followed: a
  // cycle in the driven lists.
  bool Enter();
  void Rotate(float degrees);
  void WrapPosition();

  std::vector<engine::Ref<DrivenCogBase>> driven_;
  int teeth_ = 12;
  engine::Vector3 axis_ = engine::Vector3::Forward();
  engine::Ref<engine::Transform> rotating_;
  float pivot_scale_ = 1.0f;
  float start_offset_ = 0.0f;
  float home_threshold_ = 0.5f;
  float ratio_ = 1.0f;
  float teeth_per_turn_event_ = 12.0f;
  float sync_speed_ = 80.0f;
  float phase_offset_ = 0.0f;

  float position_ = 0.0f;
  engine::Ref<DrivenCog> sync_target_;
  engine::Ref<engine::Transform> resolved_;
  engine::Quaternion initial_rotation_ = engine::Quaternion::Identity();
  float travel_ = 0.0f;
  bool on_path_ = false;
  bool cycle_logged_ = false;
  bool setup_logged_ = false;
};

}  // namespace cindral
