#pragma once

#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Event.h"
#include "engine/base/Ref.h"
#include "engine/base/TypeRegistry.h"
#include "engine/math/Plane.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Transform.h"
#include "game/puzzles/PuzzleItem.h"
#include "game/puzzles/PuzzleItemState.h"

namespace cindral {

class CindralController;
class TouchRecord;

// The saved record of a joystick: the puzzle item's fields, the slide, whether sliding is
// allowed and whether the one-shot has played.
struct JoystickState : PuzzleItemState {
  float slide_position = 0.0f;
  bool slide_enabled = false;
  bool one_shot_played = false;

  static void RegisterFields(SavedStateBuilder<JoystickState>& b) {
    b.Base<PuzzleItemState>()
        .Field("SlidePosition", &JoystickState::slide_position)
        .Field("SlideEnabled", &JoystickState::slide_enabled)
        .Field("OneShotPlayed", &JoystickState::one_shot_played);
  }
};

// A handle turned about one axis within [MinAngle, 0] and, once sliding is enabled, pushed
// along a second axis through its travel. The turn bounces off its limits and is pulled towards
// a rest point while released; the slide is damped and clamped. Passing the solve position
// solves it. StartReturn drives the slide back to its start with input blocked and then raises
// ReachedStart.
class PuzzleItemJoystick : public PuzzleItem {
 public:
  static constexpr int kSlideMode = 0;
  static constexpr int kTurnMode = 1;

  engine::Event<engine::EventArgs> ReachedStart;

  void Start() override;
  void Update() override;
  void OnDisable() override;
  void OnDestroy() override;

  void OnTouchStart(TouchRecord& touch);
  void OnTouchMove(TouchRecord& touch);
  void OnTouchEnd(TouchRecord& touch);

  // Ignored while already returning.
  void StartReturn();
  void SetSlideEnabled(bool enabled) { slide_enabled_ = enabled; }
  bool SlideEnabled() const { return slide_enabled_; }
  void MarkOneShotPlayed() { one_shot_played_ = true; }
  bool OneShotPlayed() const { return one_shot_played_; }

  float TotalAngle() const { return total_angle_; }
  float TurnSpeed() const { return turn_speed_; }
  float SlideSpeed() const { return slide_speed_; }
  float SlidePosition() const { return slide_position_; }
  bool IsReturning() const { return returning_; }
  int DragMode() const { return drag_mode_; }
  // Sets the speeds directly, as a drag would.
  void SetTurnSpeed(float speed) { turn_speed_ = speed; }
  void SetSlideSpeed(float speed) { slide_speed_ = speed; }

  void SetSlidePart(engine::Transform* part) { slide_part_ = part; }
  void SetRestPoint(engine::Component* rest) { rest_point_ = rest; }
  void SetTurnAxis(const engine::Vector3& axis) { turn_axis_ = axis; }
  void SetSlideAxis(const engine::Vector3& axis) { slide_axis_ = axis; }
  void SetTravel(float travel) { travel_ = travel; }
  void SetSolvePosition(float position) { solve_position_ = position; }
  void SetTurnDamping(float damping) { turn_damping_ = damping; }
  void SetSlideDamping(float damping) { slide_damping_ = damping; }
  void SetMaxTurnSpeed(float speed) { max_turn_speed_ = speed; }
  void SetMinAngle(float degrees) { min_angle_ = degrees; }
  void SetBounceSpeed(float speed) { bounce_speed_ = speed; }
  void SetBounceFactor(float factor) { bounce_factor_ = factor; }
  void SetOneShotClip(engine::AudioClip* clip) { one_shot_clip_ = clip; }
  void SetOneShotFraction(float fraction) { one_shot_fraction_ = fraction; }
  void SetMaxReturnSpeed(float speed) { max_return_speed_ = speed; }
  void SetReturnAcceleration(float rate) { return_acceleration_ = rate; }
  void SetLockedMessage(std::string message) { locked_message_ = std::move(message); }
  void SetStaySolved(bool stay) { stay_solved_ = stay; }

  std::unique_ptr<SavedState> CreateSavedState() override;
  void SaveState(SavedState& state) override;
  void LoadState(const SavedState& state, int version) override;

  static void RegisterType(engine::TypeBuilder<PuzzleItemJoystick>& t);

 private:
  engine::Vector3 WorldTurnAxis() const;
  engine::Vector3 WorldSlideAxis() const;
  void ApplyLimits(float dt, bool released);
  // Moves the slide part along the world slide axis, in its parent's space.
  void MoveSlide(float distance);
  void EndReturn();
  void ReleaseBlock();
  // A travel that is not above zero, logged once: slide steps that divide by it are skipped.
  bool TravelUsable();

  engine::Ref<engine::Transform> slide_part_;
  engine::Ref<engine::Component> rest_point_;
  engine::Vector3 turn_axis_{1, 0, 0};
  engine::Vector3 slide_axis_{0, 0, 1};
  float travel_ = 1.0f;
  float solve_position_ = 0.8f;
  bool slide_enabled_ = false;
  float turn_damping_ = 0.99f;
  float slide_damping_ = 0.99f;
  float max_turn_speed_ = 720.0f;
  float min_angle_ = -180.0f;
  float bounce_speed_ = 20.0f;
  float bounce_factor_ = 0.5f;
  engine::Ref<engine::AudioClip> turn_loop_clip_;
  engine::Ref<engine::AudioClip> slide_loop_clip_;
  float turn_full_volume_speed_ = 180.0f;
  float slide_full_volume_speed_ = 0.5f;
  float slide_volume_damping_ = 0.5f;
  engine::Ref<engine::AudioClip> one_shot_clip_;
  float one_shot_fraction_ = 0.5f;
  float max_return_speed_ = 1.0f;
  float return_acceleration_ = 1.0f;
  std::string locked_message_;
  bool stay_solved_ = false;
  float mode_threshold_ = 0.4f;

  float idle_timer_ = 0.0f;
  float total_angle_ = 0.0f;
  float turn_speed_ = 0.0f;
  float slide_speed_ = 0.0f;
  engine::Vector3 grab_point_;
  engine::Plane drag_plane_;
  engine::Vector3 plane_origin_;
  float slide_position_ = 0.0f;
  engine::Vector3 slide_rest_;
  bool slide_rest_known_ = false;
  engine::Ref<engine::AudioSource> turn_source_;
  engine::Ref<engine::AudioSource> slide_source_;
  bool returning_ = false;
  bool one_shot_played_ = false;
  int drag_mode_ = kTurnMode;
  // The controller whose input this item blocked while returning.
  engine::Ref<CindralController> blocked_;
  bool travel_logged_ = false;
};

}  // namespace cindral
