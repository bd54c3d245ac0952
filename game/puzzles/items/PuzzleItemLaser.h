#pragma once

#include <vector>

#include "engine/base/Event.h"
#include "engine/base/Ref.h"
#include "engine/base/TypeRegistry.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RaycastHit.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/vscript/NodeAdapter.h"
#include "game/puzzles/framework/PuzzleItem.h"
#include "game/scenefx/motion/ThreeStateMotion.h"

namespace cindral {

// A beam emitter circling an aim point and facing it. Each frame the beam is cast, drawn to
// the first obstacle and marked at its end; while the nearest obstacle is the target the item
// charges, lighting a row of indicators one after the other, and once all are lit it solves
// and freezes the item the player works. Starts disabled: a level script or another component
// switches it on (the enabled flag is saved with the item).
class PuzzleItemLaser : public PuzzleItem {
 public:
  // The float property of each indicator's material that shows its light.
  static constexpr const char* kIndicatorProperty = "_Light";

  // Raised with the item when the beam starts and stops charging.
  engine::Event<engine::EventArgs> BeamStarted;
  engine::Event<engine::EventArgs> BeamStopped;

  void Start() override;
  void Update() override;

  float Charge() const { return charge_; }
  bool IsCharging() const { return charging_; }
  float BeamLengthNow() const { return length_; }
  const std::vector<float>& IndicatorValues() const { return indicator_values_; }
  engine::GameObject* BeamInstance() const { return beam_instance_.Get(); }
  engine::GameObject* EndInstance() const { return end_instance_.Get(); }

  void SetControlItem(PuzzleItem* item) { control_item_ = item; }
  void SetEmitter(engine::Transform* emitter) { emitter_ = emitter; }
  void SetAimPoint(engine::Transform* aim) { aim_point_ = aim; }
  void SetOrbitSpeed(float degrees_per_second) { orbit_speed_ = degrees_per_second; }
  void SetBeamPrefab(engine::GameObject* prefab) { beam_prefab_ = prefab; }
  void SetEndPrefab(engine::GameObject* prefab) { end_prefab_ = prefab; }
  void SetTargetCollider(engine::Collider* collider) { target_collider_ = collider; }
  void SetEndCollider(engine::Collider* collider) { end_collider_ = collider; }
  void SetBeamLength(float length) { beam_length_ = length; }
  void SetBeamWidth(float width) { beam_width_ = width; }
  void SetEndScale(float scale) { end_scale_ = scale; }
  void SetChargeTime(float seconds) { charge_time_ = seconds; }
  void SetIndicators(std::vector<engine::Ref<engine::GameObject>> indicators) {
    indicators_ = std::move(indicators);
  }
  void SetChargeMotions(std::vector<engine::Ref<ThreeStateMotion>> motions) {
    charge_motions_ = std::move(motions);
  }
  void SetEndMarker(ThreeStateMotion* marker) { end_marker_ = marker; }

  static void DescribeSockets(engine::NodeAdapter<PuzzleItemLaser>& a) {
    a.Raises("BeamStarted", &PuzzleItemLaser::BeamStarted)
        .Raises("BeamStopped", &PuzzleItemLaser::BeamStopped)
        .InheritsEvents<PuzzleItem>();
  }

  static void RegisterType(engine::TypeBuilder<PuzzleItemLaser>& t);

 private:
  // Where the beam ends and whether it charges, from this frame's hits.
  void Cast(const engine::Vector3& origin, const engine::Vector3& direction);
  void UpdateIndicators();
  bool AllIndicatorsLit() const;
  void Solve();
  // A charge time that is not above zero: a charging beam is full at once.
  bool ChargeIsInstant() const { return !(charge_time_ > 0.0f); }

  engine::Ref<PuzzleItem> control_item_;
  engine::Ref<engine::Transform> emitter_;
  engine::Ref<engine::Transform> aim_point_;
  float orbit_speed_ = 1.0f;
  engine::Ref<engine::GameObject> beam_prefab_;
  engine::Ref<engine::GameObject> end_prefab_;
  engine::Ref<engine::Collider> target_collider_;
  engine::Ref<engine::Collider> end_collider_;
  float beam_length_ = 10.0f;
  float beam_width_ = 1.0f;
  float end_scale_ = 1.0f;
  float charge_time_ = 5.0f;
  std::vector<engine::Ref<engine::GameObject>> indicators_;
  std::vector<engine::Ref<ThreeStateMotion>> charge_motions_;
  engine::Ref<ThreeStateMotion> end_marker_;

  engine::Ref<engine::GameObject> beam_instance_;
  engine::Ref<engine::GameObject> end_instance_;
  float charge_ = 0.0f;
  std::vector<float> indicator_values_;
  float indicator_rate_ = 0.0f;
  bool charging_ = false;
  float length_ = 0.0f;
  std::vector<engine::RaycastHit> hits_;
};

}  // namespace cindral
