/*
 * Holds the lift component and the record it saves itself in. Settings come in through the setters
 * or the registered fields, and some have to be in place before Start, which copies the top height
 * and looks up the clip state. From then on mode_, height_ and direction_ carry the machine from
 * frame to frame, the getters expose them, and five events report the ride through
 * DescribeSockets. SubmarineLiftState mirrors the run-time values that a load cannot work out
 * again.
 */
#pragma once

#include <memory>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/base/Event.h"
#include "engine/base/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Transform.h"
#include "engine/vscript/NodeAdapter.h"
#include "game/audio/AudioEventSource.h"
#include "game/puzzles/families/PuzzleItemRotateBetweenPoints.h"
#include "game/save/SaveableBehaviour.h"
#include "game/save/SavedState.h"
#include "game/save/SavedStateRegistry.h"

namespace cindral {

class AnimationClipAudio;
struct SceneRestoredEventArgs;

// The seven values SaveState copies out and LoadState copies back. The speed is not among them, so
// a lift built and loaded anew sets off from rest.
struct SubmarineLiftState : SavedState {
  // One of SubmarineLift's kFree to kStopped. The number itself is saved, so renumbering those
  // constants would change what existing saves mean.
  int mode = 0;
  bool is_tilted_forward = false;
  bool release_suppressed = false;
  float height = 0.0f;
  bool lower_bottom_enabled = false;
  // Saved beside the flag because the lower bottom is worked out in EnableLowerBottom and not on
  // load.
  float bottom = 0.0f;
  int direction = 1;

  // A value added to the record needs an entry here as well as a line in SaveState and in
  // LoadState.
  static void RegisterFields(SavedStateBuilder<SubmarineLiftState>& b) {
    using S = SubmarineLiftState;
    b.Base<SavedState>()
        .Field("Mode", &S::mode)
        .Field("IsTiltedForward", &S::is_tilted_forward)
        .Field("ReleaseSuppressed", &S::release_suppressed)
        .Field("Height", &S::height)
        .Field("LowerBottomEnabled", &S::lower_bottom_enabled)
        .Field("Bottom", &S::bottom)
        .Field("Direction", &S::direction);
  }
};

// Raises and lowers the lift along its local up axis between a top and a bottom, the way its
// lever points. It eases its speed, stops hard at the ends, and at the bottom plays the bottom
// clip (backward again on the way up), or the release clip when the tilt drive has tilted it
// forward, or halts at a lowered bottom. The level graph switches the suppressed release and
// the lower bottom on and reads the mode.
class SubmarineLift : public SaveableBehaviour {
 public:
  // At the bottom the mode moves from kFree to one of the next three. kBottomClipPlayed goes back
  // to kFree once the lift has risen to reverse_clip_height_; the last three hold the lift still
  // until ResetToTop or a load.
  static constexpr int kFree = 0;
  static constexpr int kBottomClipPlayed = 1;
  static constexpr int kReleasing = 2;
  static constexpr int kHalted = 3;
  static constexpr int kStopped = 4;

  // Raised when the lift halts at the lower bottom; Started belongs to the release clip, not to
  // the start of a ride.
  engine::Event<engine::EventArgs> Stopped;
  engine::Event<engine::EventArgs> Started;
  engine::Event<engine::EventArgs> ReachedBottom;
  engine::Event<engine::EventArgs> ReachedTop;
  engine::Event<engine::EventArgs> LeverPulledAtTop;

  void Start() override;
  void OnDestroy() override;
  void Update() override;

  // Level graph calls.
  void SuppressRelease();
  void EnableLowerBottom();
  void StopAnimation();
  void ResetToTop();

  // Written by the tilt drive when it starts a tilt.
  void SetIsTiltedForward(bool tilted) { is_tilted_forward_ = tilted; }
  bool IsTiltedForward() const { return is_tilted_forward_; }
  bool IsReleasing() const { return mode_ == kReleasing; }
  bool IsHalted() const { return mode_ == kHalted; }
  // Reads the direction of travel, not the lever: with an inverted lever it is true after the
  // lever went up, and between the limits the last direction stands.
  bool IsLeverDown() const { return direction_ == 0; }
  bool WillRelease() const { return is_tilted_forward_ && !release_suppressed_; }
  int Mode() const { return mode_; }
  float Height() const { return height_; }
  float Velocity() const { return velocity_; }
  int Direction() const { return direction_; }
  float Bottom() const { return bottom_; }
  float Top() const { return top_; }
  bool ReleaseSuppressed() const { return release_suppressed_; }
  bool LowerBottomEnabled() const { return lower_bottom_enabled_; }

  // Settings.
  void SetLever(PuzzleItemRotateBetweenPoints* lever) { lever_ = lever; }
  void SetInvertLever(bool invert) { invert_lever_ = invert; }
  // Takes effect in Start, which copies it to top_.
  void SetTopHeight(float height) { top_height_ = height; }
  void SetSplashHeight(float height) { splash_height_ = height; }
  void SetReverseClipHeight(float height) { reverse_clip_height_ = height; }
  void SetTilt(const engine::Vector3& axis, float angle, float height) {
    tilt_axis_ = axis;
    tilt_angle_ = angle;
    tilt_height_ = height;
  }
  // Call this before the first frame, because Start looks up the state of the bottom clip and the
  // clip audio.
  void SetAnimation(engine::Animation* animation, engine::AnimationClip* bottom_clip,
                    engine::AnimationClip* release_clip) {
    animation_ = animation;
    bottom_clip_ = bottom_clip;
    release_clip_ = release_clip;
  }
  // Call this before the first frame or load, when the start poses are captured from these
  // transforms.
  void SetTransforms(engine::Transform* lift, engine::Transform* tilt) {
    lift_transform_ = lift;
    tilt_transform_ = tilt;
  }
  struct Sounds {
    AudioEventSource* lever_at_end = nullptr;
    AudioEventSource* moving_loop = nullptr;
    AudioEventSource* lever_midway = nullptr;
    AudioEventSource* top_impact = nullptr;
    AudioEventSource* bottom_impact = nullptr;
    AudioEventSource* release = nullptr;
    AudioEventSource* splash = nullptr;
    AudioEventSource* lower_bottom = nullptr;
  };
  void SetSounds(const Sounds& sounds);
  void SetHints(engine::Component* first, engine::Component* second) {
    first_hint_ = first;
    second_hint_ = second;
  }

  std::unique_ptr<SavedState> CreateSavedState() override;
  void SaveState(SavedState& state) override;
  void LoadState(const SavedState& state, int version) override;

  static void DescribeSockets(engine::NodeAdapter<SubmarineLift>& a) {
    a.Raises("Stopped", &SubmarineLift::Stopped)
        .Raises("Started", &SubmarineLift::Started)
        .Raises("ReachedBottom", &SubmarineLift::ReachedBottom)
        .Raises("ReachedTop", &SubmarineLift::ReachedTop)
        .Raises("LeverPulledAtTop", &SubmarineLift::LeverPulledAtTop);
  }

  static void RegisterType(engine::TypeBuilder<SubmarineLift>& t);

 private:
  void UpdateMotion();
  void Travel(float target, bool up);
  void UpdateMovingLoop();
  void UpdateBottomClips();
  void PlayReleaseClip();
  void HaltAtLowerBottom();
  void UpdateTilt();
  void PlaceLift();
  void OnSceneRestored(engine::Object* sender, const SceneRestoredEventArgs& args);
  // The start poses are taken once, at start or at a restore that comes first.
  void CapturePoses();
  // The state of a clip by its name on the animation; null (logged once) without one.
  engine::AnimationState* StateOf(engine::AnimationClip* clip);
  void PlayClipAudio(engine::AnimationClip* clip, bool reversed);
  bool HasRequired();

  // Settings.
  engine::Ref<PuzzleItemRotateBetweenPoints> lever_;
  bool invert_lever_ = false;
  float max_speed_ = 7.5f;
  // Shares of the speed gap closed per second, not units per second squared: 3 at 60 frames a
  // second closes 5 percent of the gap each frame.
  float acceleration_ = 3.0f;
  float deceleration_ = 2.4f;
  float top_height_ = 22.0f;
  float lower_bottom_depth_ = 17.0f;
  float splash_height_ = 0.0f;
  engine::Ref<engine::Animation> animation_;
  engine::Ref<engine::AnimationClip> bottom_clip_;
  engine::Ref<engine::AnimationClip> release_clip_;
  engine::Ref<engine::Transform> lift_transform_;
  engine::Ref<engine::Transform> tilt_transform_;
  engine::Vector3 tilt_axis_{0.0f, 0.0f, 1.0f};
  // Lies well above tilt_height_ by default, so the tilt has eased out before the mode turns kFree
  // and UpdateTilt drops the angle to 0 at once.
  float reverse_clip_height_ = 9.0f;
  float tilt_angle_ = -4.0f;
  float tilt_height_ = 2.0f;
  float min_loop_pitch_ = 0.9f;
  float max_loop_pitch_ = 1.0f;
  engine::Ref<AudioEventSource> lever_at_end_sound_;
  engine::Ref<AudioEventSource> moving_loop_;
  engine::Ref<AudioEventSource> lever_midway_sound_;
  engine::Ref<AudioEventSource> top_impact_sound_;
  engine::Ref<AudioEventSource> bottom_impact_sound_;
  engine::Ref<AudioEventSource> release_sound_;
  engine::Ref<AudioEventSource> splash_sound_;
  engine::Ref<AudioEventSource> lower_bottom_sound_;
  engine::Ref<engine::Component> first_hint_;
  engine::Ref<engine::Component> second_hint_;

  // Run-time state.
  int mode_ = kFree;
  engine::Ref<engine::AnimationState> bottom_state_;
  bool is_tilted_forward_ = false;
  bool release_suppressed_ = false;
  bool lower_bottom_enabled_ = false;
  bool poses_taken_ = false;
  // Tells Start to keep the loaded bottom and height instead of setting its own.
  bool restored_ = false;
  engine::Quaternion tilt_start_rotation_ = engine::Quaternion::Identity();
  engine::Vector3 lift_start_local_position_;
  float velocity_ = 0.0f;
  float target_velocity_ = 0.0f;
  float height_ = 0.0f;
  // 1 is up and 0 is down.
  int direction_ = 1;
  float top_ = 22.0f;
  float bottom_ = 0.0f;
  engine::Ref<AnimationClipAudio> clip_audio_;
  // Starts true so that a lift at rest in its first frame does not announce an arrival; Travel
  // clears it.
  bool at_end_ = true;
  bool warned_required_ = false;
  engine::ScopedSubscription scene_restored_;
};

}  // namespace cindral
