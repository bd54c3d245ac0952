/*
 * Carries the camera between views and lets touches steer it within one. UpdateCamera takes back
 * the last shake, runs one step for the current mode and lays the shake on top again; in free look
 * the current view's CameraLimits do the steering, with their state kept here. MoveToView,
 * MoveWithinFace and FollowCutscene choose a mode and store one completion callback, which
 * FinishMove runs after returning to free look. A newer move takes over a callback still waiting
 * and runs it once its own state is set.
 */
#include "game/camera/CameraController.h"

#include "engine/audio/AudioListener.h"
#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/cutscene/Cutscene.h"
#include "engine/cutscene/DirectorCamera.h"
#include "engine/math/Mathf.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "game/camera/BlockPuzzleItemCollision.h"
#include "game/camera/CameraLimits.h"
#include "game/camera/CameraPath.h"
#include "game/camera/CameraTransition.h"
#include "game/core/TouchInterface.h"
#include "game/core/TouchRecord.h"
#include "game/frontend/PauseManager.h"
#include "game/rendering/OverlayBlitEffect.h"
#include "game/rendering/PostFXController.h"
#include "game/rendering/SimpleDofCircleEffect.h"
#include "game/rendering/ZoomFX.h"

namespace cindral {

using engine::Camera;
using engine::Mathf;
using engine::Quaternion;
using engine::Transform;
using engine::Vector3;

namespace {

// Shared by every driver; any driver's wake switches pinch zoom back on.
bool g_pinch_zoom_disabled = false;

// Below this the two fingers started on the same spot and no spread can be measured.
constexpr float kMinPinchStartDistance = 1e-4f;
// A touch that lasted this long or longer is a hold or a drag and takes no part in double taps.
constexpr float kTapMaxAge = 0.2f;

// Looked up anew at each use and may be null, so callers test the result.
SimpleDofCircleEffect* DepthOfField() {
  return PostFXController::GetEffect<SimpleDofCircleEffect>();
}

}  // namespace

bool CameraController::ZoomEnabled() { return !g_pinch_zoom_disabled; }

void CameraController::SetZoomEnabled(bool enabled) { g_pinch_zoom_disabled = !enabled; }

void CameraController::Awake() {
  own_camera_ = GetComponent<Camera>();
  touch_receiver_ = GetComponent<TouchInterface>();
  g_pinch_zoom_disabled = false;
  // Stays off until SetActive switches it on together with its camera and listener.
  SetEnabled(false);
  pinch_zoom_offset_ = Vector3::Zero();
  mode_ = CameraMode::FreeLook;
  saved_local_rotation_ = GetTransform()->LocalRotation();
  saved_local_position_ = GetTransform()->LocalPosition();
  if (Camera* camera = own_camera_.Get()) {
    // UpdateClipPlanes eases back to these when the current view does not bring its own planes.
    default_near_clip_ = camera->NearClipPlane();
    default_far_clip_ = camera->FarClipPlane();
  }
  transition_ = GetComponent<CameraTransition>();
}

// The subscription's callback captures this object, so it must not outlive it.
void CameraController::OnDestroy() { UnsubscribeDirector(); }

void CameraController::SetActive(bool active) {
  SetEnabled(active);
  if (Camera* camera = own_camera_.Get()) camera->SetEnabled(active);
  if (auto* listener = GetComponent<engine::AudioListener>()) listener->SetEnabled(active);
  if (SimpleDofCircleEffect* dof = DepthOfField()) {
    CameraLimits* limits = limits_.Get();
    if (active && limits != nullptr && limits->IsFocusEnabled()) {
      dof->SetFocusEnabled(true);
    } else {
      dof->ClearFocus();
    }
  }
  // Fetched here, so StartZoomEffect and StopZoomEffect do nothing before the first SetActive. The
  // effect is switched off whether the camera is being turned on or off.
  zoom_effect_ = PostFXController::GetEffect<ZoomFX>();
  if (ZoomFX* zoom = zoom_effect_.Get()) zoom->SetEnabled(false);
  if (active && restore_local_pose_on_activate_) {
    GetTransform()->SetLocalRotation(saved_local_rotation_);
    GetTransform()->SetLocalPosition(saved_local_position_);
  }
}

// A view that follows something is stepped in LateUpdate, after the other objects' Update has
// moved what it follows; the rest are stepped here. If a new view changes that choice between the
// two calls, the time check in UpdateCamera prevents a second step in the same frame.
void CameraController::Update() {
  CameraLimits* limits = limits_.Get();
  if (limits == nullptr || !limits->FollowView()) UpdateCamera();
}

void CameraController::LateUpdate() {
  CameraLimits* limits = limits_.Get();
  if (limits != nullptr && limits->FollowView()) UpdateCamera();
}

void CameraController::FixedUpdate() {
  CameraLimits* limits = limits_.Get();
  // Limited to free look, so that the limits do not pull on the camera while a move is steering
  // it.
  if (mode_ == CameraMode::FreeLook && limits != nullptr)
    limits->StepFixed(State(), GetTransform(), max_speed_);
}

// Creates the state on first use and gives a plain one when there are no limits, so callers can
// pass the result on unchecked. The state belongs to the current limits, so code that replaces
// limits_ must replace it too, as MoveToView and CompleteCutsceneFollow do.
CameraLimitsState& CameraController::State() {
  if (!limits_state_) {
    CameraLimits* limits = limits_.Get();
    limits_state_ =
        limits != nullptr ? limits->CreateState() : std::make_unique<CameraLimitsState>();
  }
  return *limits_state_;
}

void CameraController::UpdateCamera() {
  if (PauseManager* pause = PauseManager::Instance(); pause != nullptr && pause->IsPaused()) return;
  if (engine::Time::DeltaTime() == 0.0f) return;
  float now = engine::Time::CurrentTime();
  // has_updated_ lets the very first step through even if the clock happens to equal the initial
  // value of last_update_time_.
  if (has_updated_ && now == last_update_time_) return;
  has_updated_ = true;
  last_update_time_ = now;

  Transform* camera = GetTransform();
  // The step below has to start from the unshaken position; otherwise the offsets would add up
  // frame by frame and a move could miss its arrival test.
  if (shake_offset_applied_) camera->SetPosition(unshaken_position_);

  switch (mode_) {
    case CameraMode::FreeLook:
      UpdateFreeLook();
      break;
    case CameraMode::FocusMove:
      UpdateFocusMove();
      break;
    case CameraMode::CutsceneFollow:
      UpdateCutsceneFollow();
      break;
    case CameraMode::SplineMove:
      UpdateSplineMove();
      break;
    case CameraMode::WithinFace:
      UpdateMoveWithinFace();
      break;
    default:
      break;
  }

  CameraLimits* limits = limits_.Get();
  // A cutscene or a path sets the whole rotation, roll included. In the other modes the camera is
  // levelled to the view's up or the world's.
  if (mode_ != CameraMode::CutsceneFollow && mode_ != CameraMode::SplineMove) {
    Vector3 up =
        limits != nullptr && limits->UseViewUp() ? limits->GetTransform()->Up() : Vector3::Up();
    camera->SetRotation(Quaternion::LookRotation(camera->Forward(), up));
  }

  SimpleDofCircleEffect* dof = DepthOfField();
  if (dof != nullptr && current_view_.Get() != nullptr && limits != nullptr &&
      mode_ != CameraMode::CutsceneFollow) {
    dof->SetFocusDistance(limits->GetFocusDistance());
    if (limits->IsFocusEnabled()) dof->SetFocusStrength(limits->FocusAmount());
  }

  // Last, so that neither the limits nor the move have seen the shaken position.
  if (is_shaking_) ApplyShake();
}

void CameraController::UpdateFreeLook() {
  Transform* camera = GetTransform();
  UpdatePinchZoomOffset();
  bool offset = pinch_zoom_offset_.Magnitude() > Mathf::Epsilon;
  // The limits step runs on a position with the zoom offset taken out. The offset is added back
  // afterwards in the camera's new rotation, since it is stored in the camera's own axes.
  if (offset)
    camera->SetPosition(camera->Position() - camera->TransformDirection(pinch_zoom_offset_));

  Camera* view = current_view_.Get();
  if (view != nullptr && !hold_field_of_view) {
    if (Camera* main = Camera::Main()) {
      // Covers a fraction of the remaining difference each frame: at speed 5 and a frame of 0.02
      // s, a tenth of it.
      main->SetFieldOfView(Mathf::Lerp(main->FieldOfView(), view->FieldOfView(),
                                       engine::Time::DeltaTime() * max_speed_));
    }
    UpdateClipPlanes();
  }
  if (CameraLimits* limits = limits_.Get()) limits->StepFreeLook(State(), camera, max_speed_);
  if (offset)
    camera->SetPosition(camera->Position() + camera->TransformDirection(pinch_zoom_offset_));

  TouchInterface* receiver = touch_receiver_.Get();
  if (receiver != nullptr && receiver->TouchCount() == 2 &&
      pinch_start_distance_ > kMinPinchStartDistance) {
    std::shared_ptr<TouchRecord> a = receiver->GetTouch(0);
    std::shared_ptr<TouchRecord> b = receiver->GetTouch(1);
    // Relative to the distance when the second finger landed: fingers 0.2 apart at first and 0.3
    // now give 1.5.
    float ratio = engine::Vector2::Distance(a->Position(), b->Position()) / pinch_start_distance_;
    // The shared pointers above stay in scope during the call and keep the raw pointers handed to
    // the handlers valid.
    Pinched.Invoke(this, PinchArgs{a.get(), b.get(), ratio});
  }
}

void CameraController::UpdateClipPlanes() {
  Camera* main = Camera::Main();
  if (main == nullptr || !clip_plane_easing_) return;
  float t = engine::Time::DeltaTime() * max_speed_;
  CameraLimits* limits = limits_.Get();
  Camera* view = current_view_.Get();
  float near = default_near_clip_;
  float far = default_far_clip_;
  if (limits != nullptr && limits->UseViewClipPlanes() && view != nullptr) {
    near = view->NearClipPlane();
    far = view->FarClipPlane();
  }
  main->SetNearClipPlane(Mathf::Lerp(main->NearClipPlane(), near, t));
  main->SetFarClipPlane(Mathf::Lerp(main->FarClipPlane(), far, t));
}

// Gives the ramped speed of a move and a separate slow-start factor. With a top of 4 and a start
// speed of 1, the speed is 1 at 0.1 s, 2 at 0.5 s and 4 from 1 s on. A speed factor of 1 leaves
// the second value at 1; a factor of 0 makes it climb from 0 to 1 over 8 s, and 0.5 makes it climb
// from 0.5 over 5 s.
void CameraController::MoveSpeed(float& speed, float& factor) const {
  float t = move_time_;
  float top = fast_ ? fast_max_speed_ : max_speed_;
  float low = fast_ ? fast_start_speed_ : start_speed_;
  speed = t < 1.0f ? Mathf::Max(low, top * t) : top;
  factor = Mathf::Lerp(speed_factor_, 1.0f, t / Mathf::Lerp(8.0f, 2.0f, speed_factor_));
}

void CameraController::UpdateFocusMove() {
  Transform* camera = GetTransform();
  float t = move_time_;
  float dt = engine::Time::DeltaTime();
  float top = fast_ ? fast_max_speed_ : max_speed_;
  float speed = 0.0f;
  float factor = 1.0f;
  MoveSpeed(speed, factor);
  // For the first half second the camera heads for the eased target, which may be the exit point
  // of the old view. After that the target itself slides to the final position, at first hardly at
  // all: with a top of 4 and a frame of 0.02 s, by 0.08 of the remaining way at 1 s.
  if (t > 0.5f) {
    eased_target_position_ =
        Vector3::Lerp(eased_target_position_, final_target_position_, top * 2.0f * (t - 0.5f) * dt);
  }
  float k = Mathf::Min(1.0f, t);
  // The turn starts more gently than the travel, with the square of the time for a normal move and
  // linearly for a fast one, up to 1 s. The minimum steps let the easing end, since a fraction of
  // the remainder alone would keep shrinking.
  bool arrived = StepTowardsTarget(
      eased_target_position_, target_rotation_, speed * factor * dt,
      factor * top * (fast_ ? k : k * k) * dt,
      0.02f * Vector3::Distance(camera->Position(), move_start_position_) * dt, dt);
  Camera* main = Camera::Main();
  Camera* view = current_view_.Get();
  if (main != nullptr && view != nullptr) {
    main->SetFieldOfView(
        Mathf::Lerp(main->FieldOfView(), view->FieldOfView(), speed * factor * dt));
  }
  UpdateClipPlanes();
  // Reaching the eased target earlier may just mean reaching the exit point, so it does not end
  // the move.
  if (t > 0.5f && (arrived || IsAtPose(camera, false, eased_target_position_, target_rotation_)))
    FinishMove();
  // Advanced at the end, so the first step of a move runs at time 0.
  move_time_ += dt;
}

// Takes one easing step in position and rotation and reports whether both have arrived. Arrival is
// judged by lack of progress rather than by distance alone: the position snaps to the target when
// a step brings it no closer, and the result is true only if the rotation has settled in the same
// call.
bool CameraController::StepTowardsTarget(const Vector3& target_position,
                                         const Quaternion& target_rotation, float position_fraction,
                                         float rotation_fraction, float min_step, float min_angle) {
  Transform* camera = GetTransform();
  Vector3 position = camera->Position();
  float before = (position - target_position).SqrMagnitude();
  Vector3 candidate = Vector3::Lerp(position, target_position, position_fraction);
  // Near the target the eased step becomes tiny; the minimum step takes over, and MoveTowards does
  // not overshoot.
  if (Vector3::Distance(candidate, position) < min_step)
    candidate = Vector3::MoveTowards(position, target_position, min_step);
  camera->SetPosition(candidate);
  bool position_arrived = false;
  // No progress means arrival, unless no step was asked for (a speed factor of 0 at the start
  // of a move), which would otherwise jump the camera to the target.
  bool stepping = position_fraction > 0.0f || min_step > 0.0f;
  if (stepping && before - (candidate - target_position).SqrMagnitude() <= Mathf::Epsilon) {
    camera->SetPosition(target_position);
    position_arrived = true;
  }

  Quaternion rotation = camera->Rotation();
  float angle_before = Quaternion::Angle(rotation, target_rotation);
  Quaternion turned = Quaternion::Lerp(rotation, target_rotation, rotation_fraction);
  float step = Quaternion::Angle(rotation, turned);
  if (step < min_angle) turned = Quaternion::RotateTowards(rotation, target_rotation, min_angle);
  camera->SetRotation(turned);
  float angle_after = Quaternion::Angle(camera->Rotation(), target_rotation);
  // The turn still made progress, so the move goes on even if the position has just snapped.
  if (angle_before - angle_after > Mathf::Epsilon) return false;
  // A turn that made no progress snaps only when what is left or what was stepped is small. With a
  // minimum angle of 0.02, a remainder under 0.04 is enough.
  if (angle_after < 2.0f * min_angle || step < min_angle || angle_after < min_angle) {
    camera->SetRotation(target_rotation);
    return position_arrived;
  }
  return false;
}

// Splits the offset to the target into a part along the camera's view and a part across it, and
// compares view directions but not roll. The loose form allows 2 units along the view, 1 across it
// and a facing of 0.995, which is nearly 6 degrees.
bool CameraController::IsAtPose(const Transform* camera, bool loose, const Vector3& position,
                                const Quaternion& rotation) {
  if (camera == nullptr) return false;
  Vector3 d = position - camera->Position();
  Vector3 forward = camera->Forward();
  float along = Vector3::Dot(d, forward);
  // The absolute value: a camera that has passed the point counts the overshoot twice.
  Vector3 lateral = d - forward * Mathf::Abs(along);
  float facing = Vector3::Dot(forward, rotation * Vector3::Forward());
  // The doubled overshoot makes the test one-sided. Loosely, a camera 1.5 units short passes, with
  // nothing left across the view; one that is 0.75 past the point gets 1.5 across it and fails the
  // limit of 1.
  return Mathf::Abs(along) <= (loose ? 2.0f : 0.000001f) &&
         facing >= (loose ? 0.995f : 0.999999f) &&
         lateral.Magnitude() <= (loose ? 1.0f : 0.000001f);
}

void CameraController::UpdateMoveWithinFace() {
  float speed = 0.0f;
  float factor = 1.0f;
  MoveSpeed(speed, factor);
  CameraLimits* limits = limits_.Get();
  // Without limits nothing can carry out the step, so the move ends at once and its callback still
  // runs.
  if (limits == nullptr ||
      limits->StepWithinFace(GetTransform(), within_face_target_, speed * factor))
    FinishMove();
  move_time_ += engine::Time::DeltaTime();
}

void CameraController::UpdateSplineMove() {
  UpdateClipPlanes();
  CameraTransition* transition = transition_.Get();
  // A missing transition counts as finished, so the caller's callback is not left waiting.
  if (transition == nullptr || transition->Step()) FinishMove();
}

// The follow lasts while this component is not stepping: the first unpaused step in this mode ends
// it and hands the camera to the pending view.
void CameraController::UpdateCutsceneFollow() {
  // Unsubscribed first: a callback run by the completion may start the next follow.
  UnsubscribeDirector();
  CompleteCutsceneFollow();
}

void CameraController::CompleteCutsceneFollow() {
  current_view_ = pending_view_;
  // Without an end view the old limits stay, but their state is created afresh below, because the
  // cutscene may have left the camera somewhere else.
  if (Camera* view = pending_view_.Get()) limits_ = view->GetComponent<CameraLimits>();
  CameraLimits* limits = limits_.Get();
  limits_state_ = limits != nullptr ? limits->CreateState() : nullptr;
  pending_view_.Reset();
  if (!move_finished_) {
    engine::Log::Warning(
        engine::Str("The camera finished following a cutscene with nobody waiting: ",
                    GetGameObject()->Name()),
        this);
  }
  FinishMove();
}

void CameraController::FinishMove() {
  mode_ = CameraMode::FreeLook;
  CameraLimits* limits = limits_.Get();
  // The limits take the pose the move ended on as the base for free look. This comes before the
  // callback, which may already start another move.
  if (limits != nullptr) limits->CapturePose(GetTransform());
  if (SimpleDofCircleEffect* dof = DepthOfField()) {
    if (limits != nullptr && limits->IsFocusEnabled()) {
      dof->SetFocusEnabled(true);
    } else {
      dof->ClearFocus();
    }
  }
  speed_factor_ = 1.0f;
  clip_plane_easing_ = true;
  if (move_finished_) {
    // Moved out and cleared before the call. A callback that starts a new move stores its own
    // handler in move_finished_, and clearing afterwards would wipe it.
    MoveFinishedHandler callback = std::move(move_finished_);
    move_finished_ = nullptr;
    callback();
  }
}

bool CameraController::TryFinishMove() {
  Transform* camera = GetTransform();
  if (mode_ == CameraMode::SplineMove) {
    CameraTransition* transition = transition_.Get();
    // Ends a path early once the camera is loosely at its end, without waiting for the last small
    // steps.
    if (transition != nullptr &&
        IsAtPose(camera, true, transition->TargetPosition(), transition->TargetRotation())) {
      FinishMove();
      return true;
    }
    return false;
  }
  // In the first half second the eased target may still be the exit point of the old view, so
  // closeness to it says nothing about the end.
  if (mode_ == CameraMode::FocusMove && move_time_ > 0.5f &&
      IsAtPose(camera, true, eased_target_position_, target_rotation_))
    FinishMove();
  return false;
}

void CameraController::MoveToFace(Camera* view, bool fast, MoveFinishedHandler callback,
                                  Transform* transition_point, bool play_zoom_sound) {
  fast_ = fast;
  MoveToView(view, false, std::move(callback), transition_point, play_zoom_sound);
}

void CameraController::MoveToFaceInstant(Camera* view) {
  // Clears the fast flag too, because a later MoveWithinFace sets no speed of its own and uses
  // whatever the last move left.
  fast_ = false;
  MoveToView(view, true, nullptr, nullptr, false);
}

// Stores the new callback and returns the one it replaces, empty if nobody was waiting. The caller
// runs the returned one last, after setting up its own move, since that callback may start yet
// another move and must find consistent state.
CameraController::MoveFinishedHandler CameraController::AwaitMove(MoveFinishedHandler callback,
                                                                  const char* move) {
  MoveFinishedHandler displaced = std::move(move_finished_);
  move_finished_ = std::move(callback);
  if (displaced) {
    engine::Log::Info(engine::Str("The camera's ", move, " replaced a move still awaited on ",
                                  GetGameObject()->Name(), "; that move counts as finished"),
                      this);
  }
  return displaced;
}

void CameraController::MoveWithinFace(MoveFinishedHandler callback, const Vector3& target) {
  MoveFinishedHandler displaced = AwaitMove(std::move(callback), "move within the face");
  mode_ = CameraMode::WithinFace;
  within_face_target_ = target;
  move_time_ = 0.0f;
  if (displaced) displaced();
}

void CameraController::DropPinch() {
  TouchInterface* receiver = touch_receiver_.Get();
  if (receiver == nullptr || receiver->TouchCount() != 2) return;
  // Both touches are fetched before either is cancelled, as a cancel may change which touch an
  // index refers to.
  std::shared_ptr<TouchRecord> first = receiver->GetTouch(0);
  std::shared_ptr<TouchRecord> second = receiver->GetTouch(1);
  receiver->CancelTouch(second);
  receiver->CancelTouch(first);
  // Also unlocks an offset set through SetPinchZoomOffset. With a touch count other than 2 the
  // offset is left as it is.
  ClearPinchZoomOffset();
}

// Sends the camera to a view in one of three ways: at once, along an authored path, or by an eased
// focus move. A missing view or one without limits is refused before anything changes here, and
// then the callback is dropped without being run.
void CameraController::MoveToView(Camera* view, bool instant, MoveFinishedHandler callback,
                                  Transform* transition_point, bool play_zoom_sound) {
  if (view == nullptr) {
    engine::Log::Error("The camera was asked to move to no view", this);
    return;
  }
  CameraLimits* limits = view->GetComponent<CameraLimits>();
  if (limits == nullptr) {
    engine::Log::Error(engine::Str("The view ", view->GetGameObject()->Name(),
                                   " has no camera limits; the camera stays where it is"),
                       this);
    return;
  }
  Transform* camera = GetTransform();
  current_view_ = view;
  speed_factor_ = 1.0f;

  // The old overlay goes even if the new view has none, so the effect of the view being left does
  // not linger.
  OverlayBlitEffect::RemoveFrom(GetGameObject());
  if (auto* overlay = view->GetComponent<OverlayBlitEffect>())
    OverlayBlitEffect::CopyTo(*overlay, GetGameObject());

  DropPinch();

  // Kept before limits_ is replaced: the limits being left know the paths, links and exit points
  // that lead to the next view.
  CameraLimits* previous = limits_.Get();
  limits_ = limits;
  limits_state_ = limits->CreateState();
  SimpleDofCircleEffect* dof = DepthOfField();

  if (instant) {
    Transform* view_transform = view->GetTransform();
    camera->SetPositionAndRotation(view_transform->Position(), view_transform->Rotation());
    mode_ = CameraMode::FreeLook;
    limits->CapturePose(camera);
    if (dof != nullptr) dof->SetFocusEnabled(limits->IsFocusEnabled() && limits->FocusAmount() > 0);
    if (Camera* own = own_camera_.Get()) own->SetFieldOfView(view->FieldOfView());
    // An instant move waits for nothing, so it stores no callback. The replaced move's callback
    // runs first, then this move's own.
    MoveFinishedHandler displaced = AwaitMove(nullptr, "instant move to a view");
    if (displaced) displaced();
    if (callback) callback();
    return;
  }

  if (!limits->IsFocusEnabled() && dof != nullptr) dof->ClearFocus();

  // Looks for a path that leads from the old view to the new one, given where the camera is now.
  // The first move of all has no previous limits and falls through to the focus move.
  const PathTransition* path_entry =
      previous != nullptr ? previous->FindSplineTransition(view, camera->Position(), true)
                          : nullptr;
  CameraPath* path = path_entry != nullptr ? path_entry->path.Get() : nullptr;
  CameraTransition* transition = transition_.Get();
  if (path != nullptr && transition != nullptr) {
    if (path_entry->reverse) {
      path->StartReversed(path_entry->look_back);
    } else {
      path->StartForward(path_entry->look_back);
    }
    transition->Begin(path, view, 1.0f);
    mode_ = CameraMode::SplineMove;
  } else {
    move_time_ = 0.0f;
    mode_ = CameraMode::FocusMove;
    // UpdateFocusMove scales its minimum step by the distance from this point.
    move_start_position_ = camera->Position();
    Vector3 position = camera->Position();
    Quaternion rotation = camera->Rotation();
    bool use_default_look = true;
    bool keep_heading = false;
    bool link_found = false;
    // The starting pose for the entry calculation is chosen in order: an explicit transition
    // point, then the link's via point, then the camera's own pose, which a link may level or ask
    // to keep its heading.
    if (transition_point != nullptr) {
      position = transition_point->Position();
      rotation = transition_point->Rotation();
    } else if (const LimitsLink* link =
                   previous != nullptr ? previous->FindLimitsLink(view) : nullptr) {
      link_found = true;
      if (Transform* via = link->via_point.Get()) {
        position = via->Position();
        rotation = via->Rotation();
        use_default_look = false;
      } else if (link->level_heading) {
        // Removes the pitch, so a camera looking down at an angle enters the new view with the
        // same compass direction but a level gaze.
        Vector3 forward = rotation * Vector3::Forward();
        forward.y = 0.0f;
        rotation = Quaternion::LookRotation(forward, Vector3::Up());
        keep_heading = true;
      } else {
        keep_heading = link->keep_heading;
      }
    }
    // The target limits turn the chosen pose into one they accept; position and rotation are
    // passed in as a suggestion and come back as the result.
    if (keep_heading) {
      limits->GetEntryPoseKeepingHeading(position, rotation, false);
    } else {
      limits->GetEntryPose(position, rotation, use_default_look);
    }
    final_target_position_ = position;
    target_rotation_ = rotation;

    Vector3 exit;
    // When the old view offers an exit point, the camera heads there first and UpdateFocusMove
    // later slides the target on to the final position. Without a link the entry pose is also
    // recalculated from the exit point; with a link the pose it produced stands.
    if (previous != nullptr &&
        previous->GetExitPoint(camera, exit, final_target_position_, target_rotation_)) {
      eased_target_position_ = exit;
      if (!link_found) {
        final_target_position_ = exit;
        limits->GetEntryPose(final_target_position_, target_rotation_, false);
      }
    } else {
      // With no exit point both targets are the same, and the sliding in UpdateFocusMove changes
      // nothing.
      eased_target_position_ = final_target_position_;
    }
  }

  // Rebuilt from the forward direction alone, which takes out any roll.
  target_rotation_ = Quaternion::LookRotation(target_rotation_ * Vector3::Forward(), Vector3::Up());
  MoveFinishedHandler displaced = AwaitMove(std::move(callback), "move to a view");
  if (zoom_sound_.IsValid() && play_zoom_sound) zoom_sound_.PlayAttached(nullptr);
  if (displaced) displaced();
}

void CameraController::FollowCutscene(engine::Cutscene* cutscene, Camera* end_view,
                                      Transform* end_transform, MoveFinishedHandler callback) {
  cutscene_ = cutscene;
  pending_view_ = end_view;
  cutscene_end_transform_ = end_transform;
  MoveFinishedHandler displaced = AwaitMove(std::move(callback), "cutscene follow");
  // Removes the subscription of a follow still running, so that director updates do not arrive
  // twice.
  UnsubscribeDirector();
  director_subscription_ = engine::DirectorCamera::CameraUpdated().Add(
      this, [this](engine::Object* sender, const engine::DirectorCameraArgs& args) {
        OnCutsceneCameraUpdate(sender, args);
      });
  mode_ = CameraMode::CutsceneFollow;
  if (SimpleDofCircleEffect* dof = DepthOfField()) {
    if (cutscene != nullptr && cutscene->DepthOfField()) {
      dof->SetFocusEnabled(true);
    } else {
      dof->ClearFocus();
    }
  }
  DropPinch();
  // Last, for a callback that starts a move of its own replaces this follow and must find it fully
  // set up.
  if (displaced) displaced();
}

// Places the camera on each director update. The end transform, if given, overrides the director's
// pose, and the pending view's limits then turn the result into an entry pose, so the camera
// already stands where free look will take over.
void CameraController::OnCutsceneCameraUpdate(engine::Object* sender,
                                              const engine::DirectorCameraArgs& args) {
  Camera* director = args.camera;
  if (director == nullptr) return;
  Vector3 position = director->GetTransform()->Position();
  Quaternion rotation = director->GetTransform()->Rotation();
  if (Transform* end = cutscene_end_transform_.Get()) {
    position = end->Position();
    rotation = end->Rotation();
  }
  if (Camera* pending = pending_view_.Get()) {
    if (auto* limits = pending->GetComponent<CameraLimits>()) {
      limits->GetEntryPose(position, rotation, false);
      // The roll is removed unless the view supplies its own up direction, in line with the
      // levelling in UpdateCamera.
      if (!limits->UseViewUp())
        rotation = Quaternion::LookRotation(rotation * Vector3::Forward(), Vector3::Up());
    }
    if (Camera* own = own_camera_.Get()) own->SetFieldOfView(pending->FieldOfView());
  }
  GetTransform()->SetPositionAndRotation(position, rotation);
}

void CameraController::UnsubscribeDirector() { director_subscription_.Remove(); }

void CameraController::SnapTo(const Transform* target) {
  if (target == nullptr) return;
  GetTransform()->SetPositionAndRotation(target->Position(), target->Rotation());
}

// Carries the camera and the stored poses of a focus move through the same mapping, so that a move
// under way goes on in the new place instead of flying back. A running path transition is remapped
// along with them.
void CameraController::RemapSpace(const PointMap& point_map, const RotationMap& rotation_map,
                                  float scale) {
  if (!point_map || !rotation_map) {
    engine::Log::Error("RemapSpace needs both a point map and a rotation map", this);
    return;
  }
  Transform* camera = GetTransform();
  camera->SetPosition(point_map(camera->Position()));
  final_target_position_ = point_map(final_target_position_);
  eased_target_position_ = point_map(eased_target_position_);
  move_start_position_ = point_map(move_start_position_);
  camera->SetRotation(rotation_map(camera->Rotation()));
  target_rotation_ = rotation_map(target_rotation_);
  if (CameraTransition* transition = transition_.Get())
    transition->Remap(point_map, rotation_map, scale);
}

void CameraController::StartZoomEffect(Transform* target, float time) {
  if (ZoomFX* zoom = zoom_effect_.Get()) {
    zoom->ZoomTo(time);
    zoom->SetTarget(target);
  }
}

void CameraController::StopZoomEffect() {
  if (ZoomFX* zoom = zoom_effect_.Get()) zoom->Release();
}

// Eases the main camera by one frame's share, so it has to be called repeatedly: at a rate of 5
// and a frame of 0.02 s, going from 60 to 40 gives 58. In free look with a current view,
// hold_field_of_view must be set, or UpdateFreeLook pulls the value back.
void CameraController::UpdateFieldOfViewZoom(float target, float rate) {
  if (Camera* main = Camera::Main())
    main->SetFieldOfView(
        Mathf::Lerp(main->FieldOfView(), target, engine::Time::DeltaTime() * rate));
}

void CameraController::SetShaking(bool shaking) {
  // A shake started again over a running one first takes its last offset back: left in the
  // camera's position it would be shaken anew each restart (a shake restarted every frame
  // would carry the camera away, and keep a move from ever arriving).
  if (shaking && shake_offset_applied_) GetTransform()->SetPosition(unshaken_position_);
  is_shaking_ = shaking;
  shake_time_ = 0.0f;
  shake_offset_applied_ = false;
}

void CameraController::ApplyShake() {
  Transform* camera = GetTransform();
  // Remembered for the next UpdateCamera, which returns here before it takes its step.
  unshaken_position_ = camera->Position();
  shake_offset_applied_ = true;
  shake_time_ += engine::Time::DeltaTime();
  // The two samples run along different axes of the noise, so x and y do not move in step.
  float nx = Mathf::PerlinNoise(shake_time_ * noise_speed, 0.0f);
  float ny = Mathf::PerlinNoise(0.0f, shake_time_ * noise_speed);
  float size = noise_magnitude * 0.03f;
  // Noise centred on 0.5 shifts the camera to either side. At a magnitude of 1 the size is 0.03,
  // about 0.015 at most each way, along the world's x and y and not the camera's.
  camera->SetPosition(camera->Position() + Vector3((nx - 0.5f) * size, (ny - 0.5f) * size, 0.0f));
}

void CameraController::SetCullingLayer(const std::string& layer_name, bool on) {
  int layer = engine::LayerMask::NameToLayer(layer_name);
  Camera* camera = own_camera_.Get();
  if (layer < 0 || camera == nullptr) {
    engine::Log::Warning(engine::Str("SetCullingLayer: no layer named ", layer_name), this);
    return;
  }
  // Layer 3 gives the mask bit 8, which is set or cleared without touching the other layers.
  int bit = 1 << layer;
  camera->SetCullingMask(on ? (camera->CullingMask() | bit) : (camera->CullingMask() & ~bit));
}

// Updates the zoom offset, held in the camera's own axes: two fingers change it, anything else
// lets it decay, and the limits cap its length at the end.
void CameraController::UpdatePinchZoomOffset() {
  // An offset set from outside neither decays nor is capped until ClearPinchZoomOffset.
  if (pinch_zoom_offset_locked_) return;
  float dt = engine::Time::DeltaTime();
  TouchInterface* receiver = touch_receiver_.Get();
  if (receiver == nullptr || receiver->TouchCount() != 2 || g_pinch_zoom_disabled) {
    // Clamped: a long frame would otherwise flip the offset.
    pinch_zoom_offset_ *= Mathf::Max(0.0f, 1.0f - pinch_zoom_decay_ * dt);
  } else {
    std::shared_ptr<TouchRecord> a = receiver->GetTouch(0);
    std::shared_ptr<TouchRecord> b = receiver->GetTouch(1);
    float current = engine::Vector2::Distance(a->PixelPosition(), b->PixelPosition());
    float previous =
        engine::Vector2::Distance(a->PreviousPixelPosition(), b->PreviousPixelPosition());
    Camera* main = Camera::Main();
    // Fingers that were on the same pixel give no ratio to divide by, so that frame adds nothing.
    if (previous > 0.0f && main != nullptr) {
      float ratio = current / previous;
      engine::Vector2 middle = (a->PixelPosition() + b->PixelPosition()) * 0.5f;
      engine::Ray ray = main->ScreenPointToRay(Vector3(middle.x, middle.y, 0.0f));
      // The direction under the point between the fingers, so the camera closes in on what is
      // being pinched and not on the middle of the screen.
      Vector3 u = GetTransform()->InverseTransformDirection(ray.Direction()).Normalized();
      if (ratio >= 1.0f) {
        // A spread from 100 to 110 pixels at a strength of 2 adds 0.2 along that direction.
        pinch_zoom_offset_ += u * pinch_zoom_strength_ * (ratio - 1.0f);
      } else {
        // Pinching together shortens the existing offset instead of moving back along the ray:
        // from 100 to 90 pixels at a strength of 2 takes 0.2 off its length. It stops at zero, so
        // the camera cannot back out beyond its normal place.
        float length = pinch_zoom_offset_.Magnitude();
        pinch_zoom_offset_ =
            length > Mathf::Epsilon
                ? pinch_zoom_offset_.Normalized() *
                      Mathf::Max(0.0f, length + (ratio - 1.0f) * pinch_zoom_strength_)
                : Vector3::Zero();
      }
    }
  }
  if (CameraLimits* limits = limits_.Get()) {
    // The allowed length is a share of the view's distance from its pivot: 4 units away with a
    // range of 0.5 allows 2. Without a pivot the reach is 0, which rules out pinch zoom.
    float reach = limits->Pivot() != nullptr ? Vector3::Distance(limits->Pivot()->Position(),
                                                                 limits->GetTransform()->Position())
                                             : 0.0f;
    pinch_zoom_offset_ =
        Vector3::ClampMagnitude(pinch_zoom_offset_, reach * limits->PinchZoomRange());
  }
}

// Fixes the offset until ClearPinchZoomOffset is called. While it is locked, OnTouchMove ignores
// drags as well.
void CameraController::SetPinchZoomOffset(const Vector3& offset) {
  pinch_zoom_offset_ = offset;
  pinch_zoom_offset_locked_ = true;
}

void CameraController::ClearPinchZoomOffset() {
  pinch_zoom_offset_locked_ = false;
  pinch_zoom_offset_ = Vector3::Zero();
}

void CameraController::OnTouchStart(TouchRecord& touch) {
  if (CameraLimits* limits = limits_.Get()) limits->BeginDrag(State(), touch);
  TouchInterface* receiver = touch_receiver_.Get();
  // Measured once, when the second finger lands; UpdateFreeLook divides by this distance for its
  // pinch ratio.
  if (receiver != nullptr && receiver->TouchCount() == 2) {
    pinch_start_distance_ = engine::Vector2::Distance(receiver->GetTouch(0)->Position(),
                                                      receiver->GetTouch(1)->Position());
  }
}

void CameraController::OnTouchMove(TouchRecord& touch) {
  // A drag steers the camera with one finger and in free look only; during a move it would work
  // against the step in progress.
  if (touch.MultiTouch() || mode_ != CameraMode::FreeLook || pinch_zoom_offset_locked_) return;
  if (CameraLimits* limits = limits_.Get()) limits->Drag(State(), touch);
}

void CameraController::OnTouchEnd(TouchRecord& touch) {
  if (touch.Age() >= kTapMaxAge) return;
  // Real time, so a pause or slow motion does not stretch the double-tap window.
  float now = engine::Time::RealtimeSinceStartup();
  if (now - last_tap_time_ < kDoubleTapWindow) {
    // The second tap keeps the first tap's time and ray.
    if (DoubleTapped.HasHandlers()) DoubleTapped.Invoke(this, DoubleTapArgs{&touch, last_tap_ray_});
    // Returning before the time is stored means that a third quick tap is still measured from the
    // first one.
    return;
  }
  if (Camera* main = Camera::Main()) {
    // Taken at the first tap, because the camera or the finger may have moved by the second.
    last_tap_ray_ =
        main->ScreenPointToRay(Vector3(touch.PixelPosition().x, touch.PixelPosition().y, 0.0f));
  }
  last_tap_time_ = now;
}

// Tells whether a double tap may take the camera to the view; it does not start the move.
bool CameraController::TryDoubleTapZoom(Camera* view) const {
  if (view == nullptr) return false;
  const Transform* camera = GetTransform();
  if (CameraLimits* limits = limits_.Get()) {
    // An authored path is accepted without the line test, since the camera will not travel in a
    // straight line.
    if (limits->FindSplineTransition(view, camera->Position(), false) != nullptr) return true;
  }
  CameraLimits* target = view->GetComponent<CameraLimits>();
  if (target == nullptr) {
    engine::Log::Error(engine::Str("The double-tapped view ", view->GetGameObject()->Name(),
                                   " has no camera limits"),
                       this);
    return false;
  }
  Vector3 entry = camera->Position();
  Quaternion rotation = camera->Rotation();
  // Asks the target where the camera would arrive from its present pose; the line test below runs
  // to that point, not to the view's own position.
  target->GetEntryPose(entry, rotation, false);
  int layer = engine::LayerMask::NameToLayer(BlockPuzzleItemCollision::kCameraBlockerLayer);
  // If the project has no blocker layer, nothing can stand in the way.
  if (layer < 0) return true;
  return !engine::Physics::Linecast(camera->Position(), entry, 1 << layer);
}

void CameraController::RegisterType(engine::TypeBuilder<CameraController>& t) {
  using C = CameraController;
  // The three messages are bound by name, so the touch handlers can be reached without a direct
  // call.
  t.Base<engine::Behaviour>()
      .Field("MaxSpeed", &C::max_speed_)
      .Field("FastMaxSpeed", &C::fast_max_speed_)
      .Field("StartSpeed", &C::start_speed_)
      .Field("FastStartSpeed", &C::fast_start_speed_)
      .Field("PinchZoomStrength", &C::pinch_zoom_strength_)
      .Field("PinchZoomDecay", &C::pinch_zoom_decay_)
      .Field("ZoomSound", &C::zoom_sound_)
      .Field("RestoreLocalPoseOnActivate", &C::restore_local_pose_on_activate_)
      .Message("OnTouchStart", &C::OnTouchStart)
      .Message("OnTouchMove", &C::OnTouchMove)
      .Message("OnTouchEnd", &C::OnTouchEnd);
}

}  // namespace cindral
