/*
 * Holds the settings and running state of the rubbed globe, split between a touch handler and a
 * per-frame update. OnTouchMove leaves the charge, last stroke and tilt speeds behind, and Update
 * carries them on after the finger lifts. Scene objects are held through Ref and can be absent;
 * the code tests each one before use and skips the effect that needs it.
 */
#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/base/Event.h"
#include "engine/base/Ref.h"
#include "engine/base/TypeRegistry.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Transform.h"
#include "engine/vscript/NodeAdapter.h"
#include "game/mechanisms/scene/GizmoMarker.h"
#include "game/mechanisms/scene/LevelValue.h"
#include "game/mechanisms/scene/ParentFollower.h"
#include "game/puzzles/framework/PuzzleItem.h"

namespace cindral {

class TouchRecord;

// A globe the player rubs: each stroke steers a ball running on it and tilts it a little.
// Rubbing builds a charge that strengthens the strokes and drives a glow, and drains once the
// finger lifts. The ball rolls and knocks with sounds; passing through the goal zone fast enough
// solves the item.
class PuzzleItemGlobe : public PuzzleItem {
 public:
  engine::Event<engine::EventArgs> ReachedGoal;

  void Start() override;
  void Update() override;

  // Touching down alone does nothing; the push, tilt speed and charge begin with the first move.
  void OnTouchStart(TouchRecord& touch) {}
  void OnTouchMove(TouchRecord& touch);

  float Charge() const { return charge_; }
  // Axis 0 is the turn about the globe's up axis from sideways movement, axis 1 the turn about its
  // resting right axis from vertical movement. No other index is valid.
  float TiltAngle(int axis) const { return tilt_angle_[axis]; }

  void SetBall(GizmoMarker* ball) { ball_ = ball; }
  void SetFollower(ParentFollower* follower) { follower_ = follower; }
  void SetTouchSurface(engine::Collider* surface) { touch_surface_ = surface; }
  // Both parameters have the same type, so swapped arguments still compile. The goal comes first.
  void SetZones(engine::Collider* goal, engine::Collider* free) {
    goal_zone_ = goal;
    free_zone_ = free;
  }
  void SetGlobeTransform(engine::Transform* globe) { globe_transform_ = globe; }
  void SetGlowTarget(LevelValue* glow) { glow_target_ = glow; }
  void SetStroke(float push_strength, float max_stroke_offset, float max_ball_offset);
  void SetCharge(float max_charge, float drain);
  void SetGoalSpeed(float speed) { goal_speed_ = speed; }
  void SetBumpSource(engine::AudioSource* source) { bump_source_ = source; }
  void SetRollSource(engine::AudioSource* source) { roll_source_ = source; }

  static void DescribeSockets(engine::NodeAdapter<PuzzleItemGlobe>& a) {
    a.Raises("ReachedGoal", &PuzzleItemGlobe::ReachedGoal).InheritsEvents<PuzzleItem>();
  }

  static void RegisterType(engine::TypeBuilder<PuzzleItemGlobe>& t);

 private:
  // num / den, or 0 with one log per field when den is not above 0.
  float Fraction(float num, float den, const char* field, bool& logged);
  void StepTilt(float dt, bool touched);
  void StepRoll(float d);

  engine::Ref<ParentFollower> follower_;
  engine::Ref<GizmoMarker> ball_;
  float push_strength_ = 1.0f;
  float max_charge_ = 10.0f;
  float steer_strength_ = 10.0f;
  engine::Ref<engine::Collider> touch_surface_;
  // At 0 the stroke is clamped to nothing and its share is 0, so the ball gets no push until this
  // is set above 0.
  float max_stroke_offset_ = 0.0f;
  float max_ball_offset_ = 15.0f;
  engine::Ref<engine::Collider> goal_zone_;
  float goal_speed_ = 10.0f;
  engine::Ref<LevelValue> glow_target_;
  float glow_max_ = 100.0f;
  float charge_drain_ = 2.0f;
  engine::Ref<engine::Transform> globe_transform_;
  float min_spin_scale_ = 20.0f;
  float max_spin_scale_ = 200.0f;
  float max_tilt_ = 4.0f;
  // The share of tilt speed lost in one second after release, clamped to 0..1 before use.
  float tilt_damping_ = 0.98f;
  float tilt_spring_ = 1.0f;
  engine::Ref<engine::AudioSource> roll_source_;
  float roll_volume_rate_ = 0.8f;
  float roll_full_speed_ = 10.0f;
  float roll_max_volume_ = 1.0f;
  engine::Ref<engine::Collider> free_zone_;
  engine::Ref<engine::AudioSource> bump_source_;
  float bump_interval_ = 1.0f;
  float bump_full_speed_ = 5.0f;

  engine::Vector3 ball_start_;
  // The flattened, clamped finger offset of the last hit, kept to tell which way the stroke is
  // moving.
  engine::Vector3 last_stroke_;
  // Counted in seconds of rubbing and kept between 0 and max_charge_.
  float charge_ = 0.0f;
  // Replaced in Start by the glow target's own level when there is one.
  float base_glow_ = 30.0f;
  float tilt_angle_[2] = {0.0f, 0.0f};
  float tilt_speed_[2] = {0.0f, 0.0f};
  engine::Quaternion rest_rotation_;
  engine::Vector3 rest_right_{1, 0, 0};
  float last_knock_ = 0.0f;
  // One flag for each divisor, so each bad setting is reported once.
  bool stroke_logged_ = false;
  bool charge_logged_ = false;
  bool ball_offset_logged_ = false;
};

}  // namespace cindral
