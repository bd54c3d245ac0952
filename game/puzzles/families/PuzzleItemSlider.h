#pragma once

#include <memory>
#include <string>

#include "engine/base/Event.h"
#include "engine/base/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/vscript/NodeAdapter.h"
#include "game/audio/AudioEventReference.h"
#include "game/puzzles/families/LoopSource.h"
#include "game/puzzles/framework/PuzzleItem.h"
#include "game/puzzles/framework/PuzzleItemState.h"

namespace engine {
class Transform;
}

namespace cindral {

class TouchInterface;
class TouchRecord;

// The saved record of a slider, after the puzzle item's flags.
struct PuzzleItemSliderState : PuzzleItemState {
  float solved_position = 0.0f;
  float auto_move_target = 0.0f;
  int auto_move_mode = 0;
  engine::Vector3 local_position;
  bool position_audio_played = false;
  float length = 0.0f;
  bool fall_to_lower_limit = false;
  // While it moves on its own (a glide, a spring, an automatic move): a load goes on from there.
  engine::Vector3 velocity;

  static void RegisterFields(SavedStateBuilder<PuzzleItemSliderState>& b);
};

// An item dragged along one straight axis of its parent's space between its start position
// (the lower limit) and Length further on (the upper limit). A drag becomes a speed along the
// axis on a plane that contains it and faces the camera; limits raise events when the slider
// enters or leaves the 1 % window at either end. Without a finger it coasts and may be driven:
// magnetic limits, always to a limit, gravity, automatic moves. Solved when it rests at its
// solved position. A zero Length or slide axis leaves it inert (logged).
class PuzzleItemSlider : public PuzzleItem {
 public:
  // Automatic move modes: none, and the one that cancels and refuses touches.
  static constexpr int kNoAutoMove = 0;
  static constexpr int kAutoMoveCancellingTouches = 2;

  // "Upper Limit Hit", "Lower Limit Hit", "Upper Limit Released", "Lower Limit Released".
  engine::Event<engine::EventArgs> UpperLimitHit;
  engine::Event<engine::EventArgs> LowerLimitHit;
  engine::Event<engine::EventArgs> UpperLimitReleased;
  engine::Event<engine::EventArgs> LowerLimitReleased;

  PuzzleItemSlider();

  void Start() override;
  void Update() override;
  std::string MissingTrack() const override;
  // The two ends of its track.
  std::vector<RestPose> RestPoses() override;
  void OnDestroy() override;
  virtual void OnTouchStart(TouchRecord& touch);
  virtual void OnTouchMove(TouchRecord& touch);

  // Length changes; the object does not move. Non-finite lengths are refused.
  void SetLength(float length);
  // Velocity 0, placed at the displacement along the axis (not clamped).
  void SetPosition(float displacement);
  void Stop() { velocity_ = engine::Vector3::Zero(); }
  // Clamped to 0..1; unsolves and enables the component.
  void SetSolvedPosition(float fraction);
  void AutoMoveCancellingTouches(float fraction) {
    StartAutoMove(kAutoMoveCancellingTouches, fraction);
  }
  void StartAutoMove(int mode, float fraction);
  void ClearAutoMove() { auto_move_mode_ = kNoAutoMove; }
  bool IsAutoMoving() const { return auto_move_mode_ != kNoAutoMove; }
  // Signed distance from the start position along the slide direction, not clamped.
  float GetDisplacement() const;
  // Displacement / Length (0 while inert).
  float NormalisedPosition() const;
  float PredictedNormalisedPosition() const;
  float GetSpeedAlongAxis() const;
  float ClampDisplacement(float value) const;
  bool IsAtStart() const;
  bool IsAtEnd() const;
  const engine::Vector3& StartPosition() const { return start_position_; }
  const engine::Vector3& EndPosition() const { return end_position_; }
  const engine::Vector3& SlideDirection() const { return slide_direction_; }
  const engine::Vector3& Velocity() const { return velocity_; }
  bool AtUpperLimit() const { return at_upper_limit_; }
  bool AtLowerLimit() const { return at_lower_limit_; }
  bool DifferentLowerHitLimitAudio() const { return different_lower_hit_limit_audio_; }
  // Replaces the event name of the limit-hit sound.
  void SetLimitHitAudioEvent(const std::string& event_name) {
    limit_hit_audio_.event_name = event_name;
  }
  void SuppressPositionAudio() { position_audio_played_ = true; }
  // Moves the object under a new parent, keeping the slide in the world.
  void Reparent(engine::Transform* new_parent);
  // Length or axis do not allow a slide.
  bool IsInert() const;

  std::unique_ptr<SavedState> CreateSavedState() override;
  void SaveState(SavedState& state) override;
  void LoadState(const SavedState& state, int version) override;

  // Settings.
  const engine::Vector3& SlideAxis() const { return slide_axis_; }
  void SetSlideAxis(const engine::Vector3& axis) { slide_axis_ = axis; }
  float Length() const { return length_; }
  float InitialPosition() const { return initial_position_; }
  void SetInitialPosition(float fraction) { initial_position_ = fraction; }
  float SolvedPosition() const { return solved_position_; }
  void SetPositionTolerance(float tolerance) { position_tolerance_ = tolerance; }
  void SetDamping(float damping) { damping_ = damping; }
  void SetDeprecatedMagneticTolerance(float tolerance) { magnetic_limit_tolerance_ = tolerance; }
  void SetUpperMagneticLimitTolerance(float t) { upper_magnetic_limit_tolerance_ = t; }
  void SetLowerMagneticLimitTolerance(float t) { lower_magnetic_limit_tolerance_ = t; }
  float UpperMagneticLimitTolerance() const { return upper_magnetic_limit_tolerance_; }
  float LowerMagneticLimitTolerance() const { return lower_magnetic_limit_tolerance_; }
  bool AlwaysMoveToLimit() const { return always_move_to_limit_; }
  void SetAlwaysMoveToLimit(bool always) { always_move_to_limit_ = always; }
  void SetMaxSpeed(float speed) { max_speed_ = speed; }
  void SetTimeToMaxSpeed(float seconds) { time_to_max_speed_ = seconds; }
  bool FallToLowerLimit() const { return fall_to_lower_limit_; }
  void SetFallToLowerLimit(bool fall) { fall_to_lower_limit_ = fall; }
  void SetSolveOnlyWhenReleased(bool only) { solve_only_when_released_ = only; }
  float GravityScale() const { return gravity_scale_; }
  void SetGravityScale(float scale) { gravity_scale_ = scale; }
  void SetUnsolveWhenMoved(bool unsolve) { unsolve_when_moved_ = unsolve; }
  void SetSleepUntilTouched(bool sleep) { sleep_until_touched_ = sleep; }
  void SetCancelTouchesOnSolve(bool cancel) { cancel_touches_on_solve_ = cancel; }
  void SetStartSlideAudio(const AudioEventReference& audio) { start_slide_audio_ = audio; }
  void SetStartSlideSpeed(float speed) { start_slide_speed_ = speed; }
  void SetSlideAudio(const AudioEventReference& audio) { slide_audio_ = audio; }
  // Replaces the event name of the slide sound (bank and language flag stay); a started
  // slider takes a source for the new sound at once.
  void SetSlideAudioEvent(const std::string& event_name);
  const AudioEventReference& SlideAudio() const { return slide_audio_; }
  void SetFullVolumeSpeed(float speed) { full_volume_speed_ = speed; }
  void SetLimitHitAudio(const AudioEventReference& audio) { limit_hit_audio_ = audio; }
  const AudioEventReference& LimitHitAudio() const { return limit_hit_audio_; }
  void SetDifferentLowerHitLimitAudio(bool different) {
    different_lower_hit_limit_audio_ = different;
  }
  void SetLowerLimitHitAudio(const AudioEventReference& audio) { lower_limit_hit_audio_ = audio; }
  void SetPositionAudio(const AudioEventReference& audio) { position_audio_ = audio; }
  void SetPositionAudioFraction(float fraction) { position_audio_fraction_ = fraction; }
  int AutoMoveMode() const { return auto_move_mode_; }
  float AutoMoveTarget() const { return auto_move_target_; }
  AudioEventSource* SlideAudioSource() const { return slide_audio_source_.Get(); }

  static void DescribeSockets(engine::NodeAdapter<PuzzleItemSlider>& a) {
    a.Raises("Upper Limit Hit", &PuzzleItemSlider::UpperLimitHit)
        .Raises("Lower Limit Hit", &PuzzleItemSlider::LowerLimitHit)
        .Raises("Upper Limit Released", &PuzzleItemSlider::UpperLimitReleased)
        .Raises("Lower Limit Released", &PuzzleItemSlider::LowerLimitReleased)
        .InheritsEvents<PuzzleItem>();
  }

  static void RegisterType(engine::TypeBuilder<PuzzleItemSlider>& t);

 protected:
  // Its pose slid this far along its track from the start, the track's start taken from the pose
  // as written when it has not started.
  RestPose SlidPose(float displacement, std::string where);
  // The slide direction in world space (through the parent).
  engine::Vector3 WorldDirection() const;
  engine::Vector3& MutableVelocity() { return velocity_; }
  // Not clamped: a fraction beyond 1 is never reached, so the slider never solves itself.
  void SetSolutionFraction(float fraction) { solved_position_ = fraction; }

 private:
  // Axis, direction and both ends from the pose at start; once, at start or at a restore that
  // comes first.
  void EnsureGeometry();
  void Drive(float clamped, bool touched, float dt);
  void UpdateSlideSound(bool touched);

  // Settings.
  engine::Vector3 slide_axis_;
  float length_ = 0.0f;
  float initial_position_ = 0.0f;
  float solved_position_ = 1.0f;
  float position_tolerance_ = 0.01f;
  float damping_ = 0.8f;
  float magnetic_limit_tolerance_ = 0.0f;
  float upper_magnetic_limit_tolerance_ = 0.0f;
  float lower_magnetic_limit_tolerance_ = 0.0f;
  bool always_move_to_limit_ = false;
  float max_speed_ = 1.0f;
  float time_to_max_speed_ = 0.5f;
  bool fall_to_lower_limit_ = false;
  bool solve_only_when_released_ = true;
  float gravity_scale_ = 0.0f;
  bool unsolve_when_moved_ = true;
  bool sleep_until_touched_ = false;
  bool cancel_touches_on_solve_ = false;
  AudioEventReference start_slide_audio_;
  float start_slide_speed_ = 0.05f;
  AudioEventReference slide_audio_;
  float full_volume_speed_ = 3.0f;
  float volume_smoothing_ = 0.5f;
  AudioEventReference limit_hit_audio_;
  bool different_lower_hit_limit_audio_ = false;
  AudioEventReference lower_limit_hit_audio_;
  AudioEventReference position_audio_;
  float position_audio_fraction_ = 0.5f;

  // Run-time state.
  engine::Vector3 velocity_;
  engine::Vector3 start_position_;
  engine::Vector3 end_position_;
  engine::Vector3 slide_direction_;
  bool geometry_ready_ = false;
  int auto_move_mode_ = kNoAutoMove;
  float auto_move_target_ = 0.0f;
  LoopSource slide_audio_source_;
  engine::Vector3 grab_point_;
  bool position_audio_played_ = false;
  bool start_slide_audio_played_ = false;
  bool at_upper_limit_ = false;
  bool at_lower_limit_ = false;
  bool inert_logged_ = false;
};

}  // namespace cindral
