/*
 * Declares a lift with two separate motions and the record that saves it. A knob follower standing
 * on a direction point sets a command, which drives the body follower along its path while the
 * lift is raised. The lever's limit events start the other motion, which carries a moving part
 * between two stored positions and blocks input until it ends. The lift state decides which motion
 * may run, so changing it affects steering, lever and input block together.
 */
#pragma once

#include <memory>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationState.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Event.h"
#include "engine/base/Ref.h"
#include "engine/base/TypeRegistry.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Collider.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/Transform.h"
#include "engine/vscript/NodeAdapter.h"
#include "game/mechanisms/path/PathFollower.h"
#include "game/mechanisms/path/PathSliderPoint.h"
#include "game/mechanisms/scene/LevelValue.h"
#include "game/mechanisms/scene/ParentFollower.h"
#include "game/puzzles/families/PuzzleItemSlider.h"
#include "game/puzzles/framework/PuzzleItem.h"
#include "game/puzzles/framework/PuzzleItemState.h"

namespace cindral {

class CindralController;

// The saved record of the lift: its state, the two ends of the move, the zone flag and the
// direction latch.
struct PuzzleItemLiftControlState : PuzzleItemState {
  int lift_state = 1;
  engine::Vector3 raised_position;
  engine::Vector3 lowered_position;
  bool in_zone = false;
  bool latched = false;

  static void RegisterFields(SavedStateBuilder<PuzzleItemLiftControlState>& b) {
    using S = PuzzleItemLiftControlState;
    b.Base<PuzzleItemState>()
        .Field("LiftState", &S::lift_state)
        .Field("RaisedPosition", &S::raised_position)
        .Field("LoweredPosition", &S::lowered_position)
        .Field("InZone", &S::in_zone)
        .Field("Latched", &S::latched);
  }
};

// Runs the hub lift: a knob dragged onto one of four direction points steers the lift body
// over its path network while the lift is raised; a lever lowers and raises the lift's moving
// part, with input blocked for the move, and the arrival is announced at either stop.
class PuzzleItemLiftControl : public PuzzleItem {
 public:
  // These numbers go into the saved record as a plain int, so renumbering them changes the meaning
  // of existing saves. A lever event takes a raised lift to kLowering at once, and the end of that
  // move leaves it at kLowered.
  static constexpr int kRaising = 0;
  static constexpr int kRaised = 1;
  static constexpr int kRaisingMove = 2;
  static constexpr int kLoweredArrived = 3;
  static constexpr int kLowered = 4;
  static constexpr int kLowering = 5;

  // kCommandNone is the resting value that a released knob returns to. Up and down latch when
  // given; right and left last while the knob stays on its point.
  static constexpr int kCommandOff = 0;
  static constexpr int kCommandNone = 1;
  static constexpr int kCommandUp = 2;
  static constexpr int kCommandDown = 3;
  static constexpr int kCommandRight = 4;
  static constexpr int kCommandLeft = 5;

  // The stop is the one the body stands on: lowering and then raising at stop A gives
  // LoweredAtStopA, then RaisingAtStopA. A lowering with the body between stops completes without
  // raising either Lowered event.
  engine::Event<engine::EventArgs> LoweredAtStopB;
  engine::Event<engine::EventArgs> LoweredAtStopA;
  engine::Event<engine::EventArgs> RaisingAtStopB;
  engine::Event<engine::EventArgs> RaisingAtStopA;
  engine::Event<engine::EventArgs> EnteredZone;
  engine::Event<engine::EventArgs> LeftZone;

  void Start() override;
  void Update() override;
  // Disabling or destroying the lift in the middle of a move has to give back the input block, or
  // the player would stay without input after the lift has stopped running.
  void OnDisable() override;
  void OnDestroy() override;

  // Ends a latched command: with up latched, a report from the body puts the command back to
  // kCommandNone even if the knob is still held on its point.
  void OnBodyArrived(PathFollower* follower, PathSliderPoint* point);
  void OnLeverUpper(engine::Object* sender, const engine::EventArgs& args);
  void OnLeverLower(engine::Object* sender, const engine::EventArgs& args);

  int LiftState() const { return lift_state_; }
  int KnobCommand() const { return knob_command_; }
  bool Latched() const { return latched_; }

  void SetFollowers(PathFollower* knob, PathFollower* body) {
    control_knob_ = knob;
    lift_body_ = body;
  }
  void SetLever(PuzzleItemSlider* lever) { lever_ = lever; }
  void SetDirectionPoints(PathSliderPoint* up, PathSliderPoint* down, PathSliderPoint* right,
                          PathSliderPoint* left);
  void SetStops(PathSliderPoint* a, PathSliderPoint* b, PathSliderPoint* no_lower);
  void SetBodySpeed(float speed) { body_speed_ = speed; }
  // The lowered end lies the given distance from the part's starting place, against the move
  // direction: a part at y = 1 with distance 1 lowers to y = 0. A time of zero is accepted and the
  // move ends at once.
  void SetMove(engine::Transform* part, float time, float distance);
  void SetZone(engine::Collider* zone) { zone_ = zone; }

  std::unique_ptr<SavedState> CreateSavedState() override;
  void SaveState(SavedState& state) override;
  void LoadState(const SavedState& state, int version) override;

  static void DescribeSockets(engine::NodeAdapter<PuzzleItemLiftControl>& a) {
    a.Raises("LoweredAtStopB", &PuzzleItemLiftControl::LoweredAtStopB)
        .Raises("LoweredAtStopA", &PuzzleItemLiftControl::LoweredAtStopA)
        .Raises("RaisingAtStopB", &PuzzleItemLiftControl::RaisingAtStopB)
        .Raises("RaisingAtStopA", &PuzzleItemLiftControl::RaisingAtStopA)
        .Raises("EnteredZone", &PuzzleItemLiftControl::EnteredZone)
        .Raises("LeftZone", &PuzzleItemLiftControl::LeftZone)
        .InheritsEvents<PuzzleItem>();
  }

  static void RegisterType(engine::TypeBuilder<PuzzleItemLiftControl>& t);

 private:
  void EnableLever();
  void DisableLever();
  void BeginMove(int state, const engine::Vector3& from, const engine::Vector3& to);
  void ReleaseBlock();
  void RestartFollower();
  bool BodyStandsOn(const PathSliderPoint* point) const;
  void StepKnob();
  void StepBody(float dt);
  void StepZone();
  void StepLift(float dt);
  // The blend shape and sway level near the lowered end, shared by both moves.
  void ApplyNearLowered(bool lowering);
  void SetAnimationTime(float t);

  engine::Ref<PathFollower> control_knob_;
  engine::Ref<PathFollower> lift_body_;
  engine::Ref<PuzzleItemSlider> lever_;
  engine::Ref<PathSliderPoint> up_point_;
  engine::Ref<PathSliderPoint> down_point_;
  engine::Ref<PathSliderPoint> right_point_;
  engine::Ref<PathSliderPoint> left_point_;
  engine::Ref<PathSliderPoint> stop_a_;
  engine::Ref<PathSliderPoint> stop_b_;
  engine::Ref<PathSliderPoint> no_lower_point_;
  float body_speed_ = 5.0f;
  float move_time_ = 3.0f;
  float move_distance_ = 1.0f;
  engine::Ref<engine::Transform> moving_part_;
  engine::Vector3 move_direction_{0, 1, 0};
  engine::Ref<engine::Animation> part_animation_;
  engine::Ref<engine::Collider> zone_;
  engine::Ref<engine::SkinnedMeshRenderer> blend_mesh_;
  // Within this distance of the lowered end a ratio e grows from 0 to 1 and sets the blend weight
  // to 100 * e. With a distance of 0.5 and the part 0.4 away, e is 0.2 and the weight 20.
  float blend_distance_ = 1.0f;
  engine::Ref<LevelValue> sway_target_;
  engine::Ref<ParentFollower> follower_;
  float sway_level_lowered_ = 0.0f;
  float sway_level_normal_ = 0.99f;
  // While lowering, the follower's scale falls from 1 towards upright_follower_scale_ as the
  // upward component of the sway target's right vector goes from this value to 1.
  float upright_cosine_ = 0.98f;
  float upright_follower_scale_ = 0.9f;
  engine::Ref<engine::AudioSource> loop_source_;
  engine::Ref<engine::AudioSource> source_b_;
  engine::Ref<engine::AudioSource> source_c_;
  engine::Ref<engine::AudioClip> stop_clip_;
  engine::Ref<engine::AudioClip> move_loop_clip_;
  engine::Ref<engine::AudioClip> raised_clip_;
  engine::Ref<engine::AudioClip> near_lowered_clip_b_;
  engine::Ref<engine::AudioClip> near_lowered_clip_c_;
  engine::Ref<engine::AudioClip> raise_start_clip_b_;
  engine::Ref<engine::AudioClip> raise_start_clip_c_;

  int knob_command_ = kCommandNone;
  int lift_state_ = kRaised;
  engine::Vector3 raised_position_;
  engine::Vector3 lowered_position_;
  bool in_zone_ = false;
  bool zone_seen_ = false;
  float move_timer_ = 0.0f;
  bool near_lowered_played_ = false;
  engine::Ref<engine::AnimationState> animation_state_;
  bool latched_ = false;
  engine::Vector3 part_start_;
  bool restore_pending_ = false;
  // The controller whose input the running move blocked.
  engine::Ref<CindralController> blocked_;
};

}  // namespace cindral
