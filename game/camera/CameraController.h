#pragma once

#include <functional>
#include <memory>

#include "engine/base/Event.h"
#include "engine/base/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Ray.h"
#include "engine/math/Vector3.h"
#include "engine/render/Camera.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Transform.h"
#include "game/audio/AudioEventReference.h"
#include "game/camera/CameraGestureArgs.h"
#include "game/camera/CameraLimitsState.h"
#include "game/camera/CameraMode.h"

namespace engine {
class Cutscene;
struct DirectorCameraArgs;
}  // namespace engine

namespace cindral {

class CameraLimits;
class CameraTransition;
class TouchInterface;
class TouchRecord;
class ZoomFX;

// The single driver of the game camera. It sits on the camera rig beside the engine Camera, the
// camera's TouchInterface and a CameraTransition, and is in one of the CameraMode modes: free
// look inside the current face's limits, an eased move to another face, a cutscene follow, a
// spline move, a move within the face, or suspended. Every face is reached through its view
// camera, whose CameraLimits own the look rules and entry poses of that face.
//
// Touches reach it as messages from its receiver: a drag turns the camera, two fingers slide it
// toward the pinched point and report Pinched, a double tap reports DoubleTapped.
class CameraController : public engine::Behaviour {
 public:
  using MoveFinishedHandler = std::function<void()>;
  using PointMap = std::function<engine::Vector3(const engine::Vector3&)>;
  using RotationMap = std::function<engine::Quaternion(const engine::Quaternion&)>;

  using PinchArgs = CameraPinchArgs;
  using DoubleTapArgs = CameraDoubleTapArgs;

  // Raised at the end of each free-look frame in which the receiver holds two touches.
  engine::Event<PinchArgs> Pinched;
  // Raised by the second of two quick taps.
  engine::Event<DoubleTapArgs> DoubleTapped;
  // The second of two taps this close (real seconds) makes the double tap.
  static constexpr float kDoubleTapWindow = 0.4f;

  // Written by CameraShakeHelper.
  float noise_speed = 0.0f;
  float noise_magnitude = 0.0f;
  // While set, free look leaves field of view and clip planes to whoever drives them.
  bool hold_field_of_view = false;

  void Awake() override;
  void OnDestroy() override;
  void Update() override;
  void LateUpdate() override;
  void FixedUpdate() override;

  // Switches the driver, its camera and its companions on or off.
  void SetActive(bool active);

  // An eased move (or a camera path) to the view; the callback runs once when it ends.
  void MoveToFace(engine::Camera* view, bool fast, MoveFinishedHandler callback,
                  engine::Transform* transition_point, bool play_zoom_sound);
  void MoveToFaceInstant(engine::Camera* view);
  void MoveWithinFace(MoveFinishedHandler callback, const engine::Vector3& target);
  // Holds the camera on the cutscene's camera until the cutscene hands the view back, then
  // makes end_view current.
  void FollowCutscene(engine::Cutscene* cutscene, engine::Camera* end_view,
                      engine::Transform* end_transform, MoveFinishedHandler callback);
  // A touch asks to end a move that has visibly arrived. True only for a spline move.
  bool TryFinishMove();
  void Suspend() { mode_ = CameraMode::Suspended; }
  void Resume() { mode_ = CameraMode::FreeLook; }
  // Copies the transform's pose; the mode stays.
  void SnapTo(const engine::Transform* target);
  // After the space the camera moves in was swapped for a scaled copy. Both maps are required.
  void RemapSpace(const PointMap& point_map, const RotationMap& rotation_map, float scale);

  void SetSpeedFactor(float factor) { speed_factor_ = factor; }
  float SpeedFactor() const { return speed_factor_; }
  engine::Camera* CurrentView() const { return current_view_.Get(); }
  CameraLimits* Limits() const { return limits_.Get(); }
  CameraMode Mode() const { return mode_; }
  bool IsIdle() const { return mode_ == CameraMode::FreeLook; }
  bool IsMovingWithinFace() const { return mode_ == CameraMode::WithinFace; }
  bool IsFollowingCutscene() const { return mode_ == CameraMode::CutsceneFollow; }
  float MoveTime() const { return move_time_; }
  // Speed and speed factor of an eased move at its current time.
  void MoveSpeed(float& speed, float& factor) const;
  const engine::Vector3& FinalTargetPosition() const { return final_target_position_; }
  const engine::Vector3& EasedTargetPosition() const { return eased_target_position_; }
  const engine::Quaternion& TargetRotation() const { return target_rotation_; }

  void StartZoomEffect(engine::Transform* target, float time);
  void StopZoomEffect();
  bool ClipPlaneEasing() const { return clip_plane_easing_; }
  void SetClipPlaneEasing(bool easing) { clip_plane_easing_ = easing; }
  float DefaultNearClip() const { return default_near_clip_; }
  float DefaultFarClip() const { return default_far_clip_; }
  // Main camera field of view toward target by the frame's share of rate.
  void UpdateFieldOfViewZoom(float target, float rate);
  void SetShaking(bool shaking);
  bool IsShaking() const { return is_shaking_; }
  float ShakeTime() const { return shake_time_; }
  bool ShakeOffsetApplied() const { return shake_offset_applied_; }
  void SetCullingLayer(const std::string& layer_name, bool on);

  // Gestures.
  void OnTouchStart(TouchRecord& touch);
  void OnTouchMove(TouchRecord& touch);
  void OnTouchEnd(TouchRecord& touch);
  // Whether a double tap may move the camera to the view: a camera path leads there, or the
  // line to its entry pose crosses nothing on the camera-blocker layer.
  bool TryDoubleTapZoom(engine::Camera* view) const;
  void SetPinchZoomOffset(const engine::Vector3& offset);
  void ClearPinchZoomOffset();
  const engine::Vector3& PinchZoomOffset() const { return pinch_zoom_offset_; }
  float PinchStartDistance() const { return pinch_start_distance_; }
  // The process-wide pinch-zoom switch (any driver's wake turns it on).
  static bool ZoomEnabled();
  static void SetZoomEnabled(bool enabled);

  engine::Camera* OwnCamera() const { return own_camera_.Get(); }
  TouchInterface* TouchReceiver() const { return touch_receiver_.Get(); }
  CameraTransition* Transition() const { return transition_.Get(); }
  CameraLimitsState* LimitsState() const { return limits_state_.get(); }

  void SetMaxSpeed(float speed) { max_speed_ = speed; }
  float MaxSpeed() const { return max_speed_; }
  void SetZoomSound(const AudioEventReference& sound) { zoom_sound_ = sound; }
  void SetRestoreLocalPoseOnActivate(bool restore) { restore_local_pose_on_activate_ = restore; }

  // Whether the camera is at the pose: loose for "visibly there", strict for "exactly there".
  static bool IsAtPose(const engine::Transform* camera, bool loose, const engine::Vector3& position,
                       const engine::Quaternion& rotation);

  static void RegisterType(engine::TypeBuilder<CameraController>& t);

 private:
  void UpdateCamera();
  void UpdateFreeLook();
  void UpdateFocusMove();
  void UpdateCutsceneFollow();
  void UpdateSplineMove();
  void UpdateMoveWithinFace();
  void UpdateClipPlanes();
  void UpdatePinchZoomOffset();
  void ApplyShake();
  void MoveToView(engine::Camera* view, bool instant, MoveFinishedHandler callback,
                  engine::Transform* transition_point, bool play_zoom_sound);
  bool StepTowardsTarget(const engine::Vector3& target_position,
                         const engine::Quaternion& target_rotation, float position_fraction,
                         float rotation_fraction, float min_step, float min_angle);
  void FinishMove();
  // Takes the waiter of the next move and hands back the one still pending, if any. The caller
  // runs it as finished once its own move is set up: the chain behind a replaced move goes on
  // rather than stalling, and whatever it starts next takes over from a settled camera.
  [[nodiscard]] MoveFinishedHandler AwaitMove(MoveFinishedHandler callback, const char* move);
  void CompleteCutsceneFollow();
  void OnCutsceneCameraUpdate(engine::Object* sender, const engine::DirectorCameraArgs& args);
  void UnsubscribeDirector();
  // Cancels two held fingers and drops the pinch offset (a move takes over the camera).
  void DropPinch();
  // The limits state, made when missing.
  CameraLimitsState& State();

  // Settings.
  float max_speed_ = 6.0f;
  float fast_max_speed_ = 12.0f;
  float start_speed_ = 0.2f;
  float fast_start_speed_ = 0.4f;
  float pinch_zoom_strength_ = 1.0f;
  float pinch_zoom_decay_ = 5.0f;
  AudioEventReference zoom_sound_;
  bool restore_local_pose_on_activate_ = false;

  bool is_shaking_ = false;
  bool clip_plane_easing_ = true;

  engine::Ref<engine::Camera> current_view_;
  engine::Ref<engine::Camera> own_camera_;
  engine::Ref<TouchInterface> touch_receiver_;
  float pinch_start_distance_ = 0.0f;
  engine::Vector3 pinch_zoom_offset_;
  bool pinch_zoom_offset_locked_ = false;
  engine::Ref<CameraLimits> limits_;
  float last_tap_time_ = -1000.0f;
  engine::Ray last_tap_ray_;
  engine::Ref<ZoomFX> zoom_effect_;
  engine::Ref<CameraTransition> transition_;
  float speed_factor_ = 1.0f;
  engine::Ref<engine::Camera> pending_view_;
  engine::Ref<engine::Transform> cutscene_end_transform_;
  float last_update_time_ = -1.0f;
  bool has_updated_ = false;
  engine::Ref<engine::Cutscene> cutscene_;
  engine::Subscription director_subscription_;
  bool fast_ = false;
  MoveFinishedHandler move_finished_;
  float move_time_ = 0.0f;
  CameraMode mode_ = CameraMode::FreeLook;
  engine::Vector3 final_target_position_;
  engine::Vector3 eased_target_position_;
  engine::Quaternion target_rotation_ = engine::Quaternion::Identity();
  engine::Vector3 move_start_position_;
  std::unique_ptr<CameraLimitsState> limits_state_;
  engine::Quaternion saved_local_rotation_ = engine::Quaternion::Identity();
  engine::Vector3 saved_local_position_;
  float default_near_clip_ = 0.3f;
  float default_far_clip_ = 1000.0f;
  engine::Vector3 unshaken_position_;
  float shake_time_ = 0.0f;
  bool shake_offset_applied_ = false;
  engine::Vector3 within_face_target_;
};

}  // namespace cindral
