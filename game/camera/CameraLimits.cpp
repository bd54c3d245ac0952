/*
 * Moves a camera around a pivot within set limits and picks the transitions that lead to other
 * views. A drag writes an angular velocity into CameraLimitsState; each look step turns the camera
 * by it, passes a rotation through ConstrainRotation and eases the camera toward a point radius_
 * from the pivot. Awake must have stored the pivot and radius first. ConstrainRotation and the
 * Clamp helpers edit a rotation in place and return whether they changed it, and callers here
 * branch on that result.
 */
#include "game/camera/CameraLimits.h"

#include <cmath>

#include "engine/base/Log.h"
#include "engine/math/Mathf.h"
#include "engine/math/Ray.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Camera.h"
#include "engine/scene/Time.h"
#include "game/core/MathUtil.h"
#include "game/core/TouchRecord.h"
#include "game/rendering/GraphicsQualitySettings.h"

namespace cindral {

using engine::Mathf;
using engine::Quaternion;
using engine::Transform;
using engine::Vector3;

void CameraLimits::Awake() { CalculateRadius(); }

std::unique_ptr<CameraLimitsState> CameraLimits::CreateState() {
  return std::make_unique<CameraLimitsState>();
}

void CameraLimits::BeginDrag(CameraLimitsState& state, const TouchRecord& touch) {
  // Drops the spin left from an earlier drag, so the camera stops under the new touch.
  state.angular_velocity = engine::Vector2::Zero();
}

void CameraLimits::GetEntryPoseKeepingHeading(Vector3& position, Quaternion& rotation,
                                              bool use_default_look) {
  // The position follows from the constrained rotation, so this has to come first; the incoming
  // position is never read.
  ConstrainRotation(rotation);
  position = PivotPosition() - (rotation * Vector3::Forward()) * radius_;
}

bool CameraLimits::GetExitPoint(const Transform* camera, Vector3& point,
                                const Vector3& target_position,
                                const Quaternion& target_rotation) const {
  const Transform* exit = exit_point_.Get();
  if (exit == nullptr || camera == nullptr) return false;
  Vector3 a = target_position - camera->Position();
  Vector3 b = exit->Position() - camera->Position();
  if (!always_use_exit_point_) {
    // Only a waypoint strictly nearer than the target and on its side.
    if (a.SqrMagnitude() <= b.SqrMagnitude() || Vector3::Dot(a, b) <= 0.0f) return false;
  }
  // The angle test holds even when always_use_exit_point_ skips the distance test. With a =
  // (0,0,10) and b = (1,0,4) the waypoint is nearer, on the target's side and about 14 degrees off
  // the line, so an exit_angle_ of 20 accepts it. On false, point is left untouched.
  if (Vector3::Angle(a, b) >= exit_angle_) return false;
  point = exit->Position();
  return true;
}

// Caches the pivot and the view's distance from it, with the override taking precedence over the
// view's parent. radius_ stays fixed until the next call even if either one moves, while
// PivotPosition reads the pivot's current place.
void CameraLimits::CalculateRadius() {
  Transform* pivot = pivot_override_.Get();
  if (pivot == nullptr) pivot = View()->Parent();
  pivot_ = pivot;
  radius_ = pivot != nullptr ? Vector3::Distance(View()->Position(), pivot->Position()) : 0.0f;
}

float CameraLimits::GetFocusDistance() const {
  // A positive setting wins; otherwise the distance is measured afresh rather than taken from
  // radius_, so it follows a moving view or pivot.
  if (focus_distance_ > 0.0f) return focus_distance_;
  const Transform* pivot = pivot_override_.Get();
  if (pivot == nullptr) pivot = View()->Parent();
  return pivot != nullptr ? Vector3::Distance(View()->Position(), pivot->Position()) : 0.0f;
}

bool CameraLimits::IsFocusEnabled() const {
  const GraphicsSettingsData& quality = GraphicsQualitySettings::Current();
  if (!quality.DepthOfFieldAllowed()) return false;
  if (no_focus_at_low_dof_ && quality.depth_of_field_level == DepthOfFieldLevel::kLow)
    return false;
  return focus_amount_ > 0.0f;
}

void CameraLimits::StepFreeLook(CameraLimitsState& state, Transform* camera, float speed) {
  // When following the view, the camera is first put back at its stored offset, so it rides along
  // with any movement of the view since the last step. The offset comes from CapturePose or the
  // previous step.
  if (follow_view_) FromViewSpace(camera);
  Look(state, camera, speed);
  if (follow_view_) {
    // Rebuilding the rotation from forward and world up removes roll before the pose is stored;
    // otherwise it would carry over into the next step.
    camera->SetRotation(Quaternion::LookRotation(camera->Forward(), Vector3::Up()));
    ToViewSpace(camera);
  }
}

void CameraLimits::StepFixed(CameraLimitsState& state, Transform* camera, float speed) {
  if (follow_view_) FromViewSpace(camera);
  LookFixed(state, camera, speed);
  if (follow_view_) ToViewSpace(camera);
}

void CameraLimits::CapturePose(Transform* camera) {
  if (camera == nullptr) return;
  if (View()->Parent() != nullptr && follow_view_) ToViewSpace(camera);
  OnCapturePose(camera);
}

void CameraLimits::ToViewSpace(const Transform* camera) {
  view_space_position_ = View()->InverseTransformPoint(camera->Position());
  // The offset is multiplied on the left of the view's rotation, so FromViewSpace must apply it on
  // the same side: (camera * inverse(view)) * view gives the camera's rotation back.
  view_space_rotation_ = camera->Rotation() * Quaternion::Inverse(View()->Rotation());
}

void CameraLimits::FromViewSpace(Transform* camera) const {
  camera->SetPosition(View()->TransformPoint(view_space_position_));
  camera->SetRotation(view_space_rotation_ * View()->Rotation());
}

const CutsceneTransition* CameraLimits::FindCutsceneTransition(const Transform* camera,
                                                               const CameraLimits* target) const {
  if (target == nullptr) return nullptr;
  for (const CutsceneTransition& entry : cutscene_transitions_) {
    if (entry.target.Get() != target) continue;
    // The first match in list order wins, so an entry without zones hides later entries for the
    // same target. With a null camera, only entries without zones can match.
    if (entry.zones.empty()) return &entry;
    if (camera == nullptr) continue;
    for (const auto& zone : entry.zones) {
      if (zone.Get() != nullptr && ZoneContains(zone.Get(), camera->Position())) return &entry;
    }
  }
  return nullptr;
}

const LimitsLink* CameraLimits::FindLimitsLink(const engine::Camera* view) const {
  if (view == nullptr) return nullptr;
  for (const LimitsLink& link : links_)
    if (link.view.Get() == view) return &link;
  return nullptr;
}

// An entry whose zone holds the position beats one without zones, wherever each stands in the
// list. Among zoned matches the last wins, among zoneless ones the first: for A without zones,
// then B and C both containing the position, the result is C, and A only if neither contains it.
// The result points into path_transitions_, so changing that list can invalidate it.
const PathTransition* CameraLimits::FindSplineTransition(const engine::Camera* view,
                                                         const Vector3& position,
                                                         bool skip_disabled_zones) const {
  if (view == nullptr) return nullptr;
  const PathTransition* chosen = nullptr;
  for (const PathTransition& entry : path_transitions_) {
    if (entry.view.Get() != view) continue;
    if (entry.zones.empty()) {
      if (chosen == nullptr) chosen = &entry;
      continue;
    }
    for (const auto& zone_ref : entry.zones) {
      const engine::Collider* zone = zone_ref.Get();
      if (zone == nullptr) continue;
      if (skip_disabled_zones && !zone->Enabled()) continue;
      if (ZoneContains(zone, position)) {
        chosen = &entry;
        // Leaves only the zone loop; later entries can still replace this choice.
        break;
      }
    }
  }
  return chosen;
}

// Casts a ray from the point to the centre of the collider's bounds and takes no hit as inside.
// This relies on Raycast not reporting a surface when the ray starts within the collider, and on
// the bounds centre lying inside the shape.
bool CameraLimits::ZoneContains(const engine::Collider* zone, const Vector3& point) {
  if (zone == nullptr) return false;
  Vector3 to_centre = zone->Bounds().Center() - point;
  float distance = to_centre.Magnitude();
  // At the centre itself there is no direction to cast, and the division below would be by zero.
  if (distance <= 0.0f) return true;
  engine::RaycastHit hit;
  return !zone->Raycast(engine::Ray(point, to_centre / distance), hit, distance);
}

Vector3 CameraLimits::PivotPosition() const {
  const Transform* pivot = pivot_.Get();
  return pivot != nullptr ? pivot->Position() : View()->Position();
}

bool CameraLimits::HasPivot() const {
  if (pivot_.Get() != nullptr) return true;
  if (!pivot_error_logged_) {
    // The look methods ask on every step, so the flag keeps a missing pivot from filling the log.
    pivot_error_logged_ = true;
    engine::Log::Error("Camera limits need a pivot: set PivotOverride or give the view a parent",
                       this);
  }
  return false;
}

// Signed angle between forward and the horizon in degrees, positive when looking down: forward (0,
// -0.5, 0.866) gives 30. It stays within -90 to 90, so a camera tipped past vertical reads the
// same as an upright one; ClampOrbitPitch uses IsUpsideDown to tell them apart.
float CameraLimits::PitchDown(const Quaternion& rotation) {
  Vector3 forward = rotation * Vector3::Forward();
  Vector3 flat(forward.x, 0.0f, forward.z);
  // Rounding can push the dot product of two unit vectors just past 1, where Acos has no result.
  float dot = Mathf::Clamp(Vector3::Dot(forward.Normalized(), flat.Normalized()), -1.0f, 1.0f);
  float angle = Mathf::Acos(dot) * Mathf::Rad2Deg;
  return forward.y < 0.0f ? angle : -angle;
}

bool CameraLimits::IsUpsideDown(const Quaternion& rotation) {
  return (rotation * Vector3::Up()).y < 0.0f;
}

float CameraLimits::HeadingFromView(const Quaternion& rotation) const {
  Vector3 forward = rotation * Vector3::Forward();
  Vector3 view_forward = View()->Forward();
  // Flattening both directions keeps pitch out of the heading.
  Vector3 camera_flat(forward.x, 0.0f, forward.z);
  Vector3 view_flat(view_forward.x, 0.0f, view_forward.z);
  return Vector3::SignedAngle(view_flat, camera_flat, Vector3::Up());
}

bool CameraLimits::ClampHeadingAroundCircle(Quaternion& rotation, float yaw_min,
                                            float yaw_max) const {
  // Heading negative toward the view's right.
  float heading = -HeadingFromView(rotation);
  float range = yaw_max - yaw_min;
  if (range >= 360.0f) return false;
  if (Mathf::Repeat(heading - yaw_min, 360.0f) <= range) return false;
  // Picks the bound nearer around the circle. With limits -30 to 45, heading 100 is 55 past the
  // maximum, under half of the excluded 285, so it goes to 45. Heading -170 is 145 past it, over
  // half, so it goes to -30.
  float excess = Mathf::Repeat(heading - yaw_max, 360.0f);
  float excluded = 360.0f - range;
  float bound = excess < excluded * 0.5f ? yaw_max : yaw_min;
  // A positive turn about the world up moves the heading toward the right (more negative).
  rotation = Quaternion::AngleAxis(heading - bound, Vector3::Up()) * rotation;
  return true;
}

bool CameraLimits::ClampOrbitPitch(Quaternion& rotation, bool absolute, float pitch_min,
                                   float pitch_max) const {
  float p = PitchDown(rotation);
  if (!absolute) {
    p -= PitchDown(View()->Rotation());
  } else if (IsUpsideDown(rotation)) {
    // Unfolds a pitch past straight down: a camera tipped to 100 reads as 80 and upside down, and
    // 180 - 80 restores 100. With a maximum of 85 it is then turned back by 15.
    p = 180.0f - p;
  }
  float limit = p > pitch_max ? pitch_max : (p < pitch_min ? pitch_min : p);
  if (limit == p) return false;
  rotation = Quaternion::AngleAxis(limit - p, rotation * Vector3::Right()) * rotation;
  return true;
}

bool CameraLimits::ClampToCone(Quaternion& rotation, float cone_angle) const {
  // Zero or less means no cone limit, not a locked view.
  if (cone_angle <= 0.0f) return false;
  Quaternion view = View()->Rotation();
  Quaternion relative = Quaternion::Inverse(view) * rotation;
  float angle = 0.0f;
  Vector3 axis;
  relative.ToAngleAxis(angle, axis);
  // Folds the angle to the shorter way round, so 350 becomes -10 and passes a cone of 30, while
  // 300 becomes -60 and is cut to -30 about the same axis. The angle covers the whole relative
  // rotation, so roll counts too.
  if (angle > 180.0f) angle -= 360.0f;
  if (Mathf::Abs(angle) <= cone_angle) return false;
  rotation = view * Quaternion::AngleAxis(angle > 0.0f ? cone_angle : -cone_angle, axis);
  return true;
}

namespace {

float MainCameraAspect() {
  engine::Camera* main = engine::Camera::Main();
  return main != nullptr ? main->Aspect() : 1.0f;
}

}  // namespace

void CameraLimits::DragOrbit(CameraLimitsState& state, const TouchRecord& touch) const {
  float s = drag_sensitivity_;
  // The velocity is replaced, not added to, so the latest call alone sets the spin. DragOutward
  // uses the opposite signs on both axes.
  state.angular_velocity.x = s * 1024.0f * touch.Velocity().x * MainCameraAspect();
  state.angular_velocity.y = s * -768.0f * touch.Velocity().y;
}

void CameraLimits::DragOutward(CameraLimitsState& state, const TouchRecord& touch) const {
  float s = drag_sensitivity_;
  state.angular_velocity.x = s * -1024.0f * touch.Velocity().x * MainCameraAspect();
  state.angular_velocity.y = s * 768.0f * touch.Velocity().y;
}

void CameraLimits::ApplyVelocityWithLimits(CameraLimitsState& state, const Transform* camera) {
  float dt = engine::Time::DeltaTime();
  // A paused frame has no turn to limit, and the corrections below divide by dt.
  if (dt <= 0.0f) return;
  Quaternion q = camera->Rotation();
  Quaternion q1 = Quaternion::AngleAxis(state.angular_velocity.x * dt, Vector3::Up()) * q;
  Quaternion q2 = Quaternion::AngleAxis(state.angular_velocity.y * dt, q1 * Vector3::Right()) * q1;
  Quaternion constrained = q2;
  if (!ConstrainRotation(constrained)) return;
  Quaternion correction = Quaternion::Inverse(q2) * constrained;
  state.angular_velocity.x += MathUtil::TwistAngle(correction, correction * Vector3::Up()) / dt;
  state.angular_velocity.y += MathUtil::TwistAngle(correction, correction * Vector3::Right()) / dt;
}

void CameraLimits::RotateByVelocity(CameraLimitsState& state, Transform* camera) const {
  float dt = engine::Time::DeltaTime();
  Vector3 pivot = PivotPosition();
  camera->RotateAround(pivot, Vector3::Up(), state.angular_velocity.x * dt);
  camera->RotateAround(pivot, camera->Right(), state.angular_velocity.y * dt);
  // damping_ is the share of speed lost per second, whatever the frame rate: at 0.9, a velocity of
  // 100 falls to 10 after one second. It must not exceed 1, or Pow gets a negative base.
  state.angular_velocity = state.angular_velocity * Mathf::Pow(1.0f - damping_, dt);
}

void CameraLimits::LookOrbit(CameraLimitsState& state, Transform* camera, float speed) {
  if (!HasPivot()) return;
  float t = engine::Time::DeltaTime() * speed;
  ApplyVelocityWithLimits(state, camera);
  RotateByVelocity(state, camera);
  Vector3 pivot = PivotPosition();
  // Measured after the turn, so the look direction matches the camera's new place.
  Vector3 d = camera->Position() - pivot;
  float length = d.Magnitude();
  if (length <= 0.0f) return;
  Quaternion look = Quaternion::LookRotation(-d / length);
  ConstrainRotation(look);
  camera->SetPosition(
      Vector3::Lerp(camera->Position(), pivot - (look * Vector3::Forward()) * radius_, t));
  // The rotation heads for the unconstrained look from where the camera was.
  camera->SetRotation(
      Quaternion::Lerp(camera->Rotation(), Quaternion::LookRotation(-d / length, View()->Up()), t));
}

void CameraLimits::LookOutward(CameraLimitsState& state, Transform* camera, float speed) {
  if (!HasPivot()) return;
  float t = engine::Time::DeltaTime() * speed;
  ApplyVelocityWithLimits(state, camera);
  RotateByVelocity(state, camera);
  Quaternion rotation = camera->Rotation();
  ConstrainRotation(rotation);
  Vector3 pivot = PivotPosition();
  // The plus sign puts the camera on the side of the pivot it faces, so it looks away from the
  // pivot, unlike in LookOrbit.
  camera->SetPosition(
      Vector3::Lerp(camera->Position(), pivot + (rotation * Vector3::Forward()) * radius_, t));
  camera->SetRotation(Quaternion::Lerp(camera->Rotation(), rotation, t));
}

void CameraLimits::LookRadial(CameraLimitsState& state, Transform* camera, float speed) {
  if (!HasPivot()) return;
  float t = engine::Time::DeltaTime() * speed;
  // No velocity correction runs beforehand here, so the turn may overshoot the limits and is
  // pulled back below.
  RotateByVelocity(state, camera);
  Vector3 pivot = PivotPosition();
  Vector3 d = camera->Position() - pivot;
  float length = d.Magnitude();
  if (length <= 0.0f) return;
  Quaternion look = Quaternion::LookRotation(-d / length, View()->Up());
  if (ConstrainRotation(look)) {
    // A broken limit is corrected at once, not eased. The camera then already sits at the blend's
    // target position, and d is taken again so the final rotation looks from the corrected place.
    camera->SetRotation(look);
    camera->SetPosition(pivot - (look * Vector3::Forward()) * radius_);
    d = camera->Position() - pivot;
    length = d.Magnitude();
    if (length <= 0.0f) return;
  }
  camera->SetPosition(
      Vector3::Lerp(camera->Position(), pivot - (look * Vector3::Forward()) * radius_, t));
  camera->SetRotation(
      Quaternion::Lerp(camera->Rotation(), Quaternion::LookRotation(-d / length, View()->Up()), t));
}

void CameraLimits::EntryFromPosition(Vector3& position, Quaternion& rotation, const Vector3& up,
                                     bool repeat_on_change) {
  Vector3 pivot = PivotPosition();
  rotation = Quaternion::LookRotation((pivot - position).Normalized(), up);
  bool changed = ConstrainRotation(rotation);
  position = pivot - (rotation * Vector3::Forward()) * radius_;
  if (!repeat_on_change || !changed) return;
  // The new position lies straight behind the constrained forward, so this pass keeps that
  // direction but rebuilds the roll from up, then checks the limits again.
  rotation = Quaternion::LookRotation((pivot - position).Normalized(), up);
  ConstrainRotation(rotation);
  position = pivot - (rotation * Vector3::Forward()) * radius_;
}

void CameraLimits::RegisterType(engine::TypeBuilder<CameraLimits>& t) {
  t.Base<engine::Behaviour>()
      .Field("NameTagged", &CameraLimits::name_tagged_)
      .Field("Links", &CameraLimits::links_)
      .Field("PathTransitions", &CameraLimits::path_transitions_)
      .Field("CutsceneTransitions", &CameraLimits::cutscene_transitions_)
      .Field("PinchZoomRange", &CameraLimits::pinch_zoom_range_)
      .Field("PivotOverride", &CameraLimits::pivot_override_)
      .Field("FocusDistance", &CameraLimits::focus_distance_)
      .Field("FocusAmount", &CameraLimits::focus_amount_)
      .Field("DragSensitivity", &CameraLimits::drag_sensitivity_)
      .Field("Damping", &CameraLimits::damping_)
      .Field("ExitPoint", &CameraLimits::exit_point_)
      .Field("AlwaysUseExitPoint", &CameraLimits::always_use_exit_point_)
      .Field("ExitAngle", &CameraLimits::exit_angle_)
      .Field("UseViewClipPlanes", &CameraLimits::use_view_clip_planes_)
      .Field("FollowView", &CameraLimits::follow_view_)
      .Field("UseViewUp", &CameraLimits::use_view_up_)
      .Field("NoFocusAtLowDepthOfField", &CameraLimits::no_focus_at_low_dof_)
      .Field("MobileCamera", &CameraLimits::mobile_camera_);
}

}  // namespace cindral
