/*
 * Turns touch drags into two motions of a puzzle item: a turn about one axis and a slide of a part
 * along another. The touch handlers choose a drag mode and set turn and slide speeds; Update
 * limits those speeds, moves the transforms by them, reports solved or unsolved from the slide
 * position, and damps them after release. Update runs only while the component is enabled, so a
 * touch or StartReturn switches it on and a second of rest switches it off. StartReturn drives the
 * slide back to 0 with input blocked, and each way out of a return has to lift that block.
 */
#include "game/puzzles/PuzzleItemJoystick.h"

#include <cmath>

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/math/Mathf.h"
#include "engine/math/Ray.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "game/audio/AmbientAudioManager.h"
#include "game/core/CindralController.h"
#include "game/core/GameUtils.h"
#include "game/core/MathUtil.h"
#include "game/core/TouchRecord.h"
#include "game/playeraids/HudRoot.h"

namespace cindral {

using engine::Mathf;
using engine::Vector3;

namespace {
// Time at rest, in seconds, before Update switches the component off.
constexpr float kIdleSeconds = 1.0f;
// Turn speed gained per second for each unit of horizontal distance from the rest point: 0.1 units
// over 0.02 seconds adds 40 degrees per second.
constexpr float kRestPull = 20.0f * 1000.0f;
// Closer to the plane's origin than this, a point gives no dependable direction for an angle.
constexpr float kStillDistance = 0.01f;

// Returns null without a clip, so users of the loop sources check for null.
engine::AudioSource* AddLoop(engine::GameObject* object, engine::AudioClip* clip) {
  if (clip == nullptr) return nullptr;
  engine::AudioSource* source = object->AddComponent<engine::AudioSource>();
  source->SetLoop(true);
  source->SetPlayOnAwake(false);
  source->SetClip(clip);
  return source;
}

// Starts silent; Update then raises the volume with the speed.
void Restart(engine::AudioSource* source) {
  if (source == nullptr) return;
  source->SetVolume(0.0f);
  source->Play();
}
}  // namespace

void PuzzleItemJoystick::Start() {
  PuzzleItem::Start();
  GetTouchInterface();
  SetEnabled(false);
  // LoadState may have run first and moved the part already; reading its position now would make
  // the loaded place the rest.
  if (!slide_rest_known_) {
    if (engine::Transform* part = slide_part_.Get()) slide_rest_ = part->LocalPosition();
    slide_rest_known_ = true;
  }
  turn_source_ = AddLoop(GetGameObject(), turn_loop_clip_.Get());
  slide_source_ = AddLoop(GetGameObject(), slide_loop_clip_.Get());
}

// The axis is given in the item's own space. Turning about it leaves its world direction
// unchanged.
Vector3 PuzzleItemJoystick::WorldTurnAxis() const {
  return GetTransform()->Rotation() * turn_axis_;
}

// Follows the part's rotation; with no part, or a part without a parent, the axis is used as it
// stands.
Vector3 PuzzleItemJoystick::WorldSlideAxis() const {
  const engine::Transform* part = slide_part_.Get();
  if (part == nullptr || part->Parent() == nullptr) return slide_axis_;
  return part->Rotation() * slide_axis_;
}

// Guards the divisions by travel_. The error is logged once per item, since callers may ask on
// every frame.
bool PuzzleItemJoystick::TravelUsable() {
  if (travel_ > 0.0f) return true;
  if (!travel_logged_) {
    travel_logged_ = true;
    engine::Log::Error(engine::Str("Configuration error in ", GetGameObject()->Path(), "#",
                                   TypeName(), ", field Travel: ", travel_,
                                   " is no travel; the steps measured by it are skipped"),
                       this);
  }
  return false;
}

void PuzzleItemJoystick::OnTouchStart(TouchRecord& touch) {
  // The return owns the slide until it ends, so a new touch must not set speeds against it.
  if (returning_) {
    CancelTouch(touch);
    return;
  }
  SetEnabled(true);
  idle_timer_ = 0.0f;
  engine::Camera* camera = touch.Camera();
  engine::Transform* item = GetTransform();
  const Vector3 turn_axis = WorldTurnAxis();
  engine::RaycastHit hit;
  const engine::Collider* collider = Collider();
  bool hit_item = false;
  if (camera != nullptr && collider != nullptr) {
    const engine::Vector2& at = touch.PixelPosition();
    hit_item = collider->Raycast(camera->ScreenPointToRay(Vector3(at.x, at.y, 0.0f)), hit,
                                 Mathf::Infinity);
  }
  if (hit_item) {
    // 1 when the turn axis points along the view, 0 when it lies across it, with either sign
    // counting the same. An axis 30 degrees off the view gives about 0.87. Above the threshold the
    // drag turns the item, otherwise it slides the part.
    float facing = std::abs(Vector3::Dot(turn_axis, camera->GetTransform()->Forward()));
    drag_mode_ = facing > mode_threshold_ ? kTurnMode : kSlideMode;
    engine::Transform* part = drag_mode_ == kTurnMode ? item : slide_part_.Get();
    if (part == nullptr) part = item;
    // Stored in the part's own space, so the grabbed point travels with the part and OnTouchMove
    // can measure how far it lags behind the finger.
    grab_point_ = part->InverseTransformPoint(hit.point);
    Vector3 normal = drag_mode_ == kTurnMode ? turn_axis : Vector3::Up();
    // Lifts the plane along its normal to the height of the hit: a hit 0.3 above the item puts the
    // origin 0.3 above it as well. The plane then passes through the grabbed point.
    float offset = Vector3::Dot(hit.point - item->Position(), normal);
    plane_origin_ = item->Position() + normal * offset;
    drag_plane_ = engine::Plane(normal, plane_origin_);
  } else {
    drag_plane_ = engine::Plane(turn_axis, item->Position());
    plane_origin_ = item->Position();
  }
  Restart(turn_source_.Get());
  if (slide_enabled_) Restart(slide_source_.Get());
}

void PuzzleItemJoystick::OnTouchMove(TouchRecord& touch) {
  const float dt = engine::Time::DeltaTime();
  // Both speeds are distances divided by dt, so a frame without time has to be skipped.
  if (MathUtil::ApproxEqual(dt, 0.0f, 0.0001f)) return;
  engine::Camera* camera = touch.Camera();
  if (camera == nullptr) return;
  const engine::Vector2& at = touch.PixelPosition();
  engine::Ray ray = camera->ScreenPointToRay(Vector3(at.x, at.y, 0.0f));
  float enter = 0.0f;
  if (!drag_plane_.Raycast(ray, enter)) {
    turn_speed_ = 0.0f;
    return;
  }
  const Vector3 p = ray.GetPoint(enter);
  const Vector3 d = p - plane_origin_;
  if (d.Magnitude() < kStillDistance) {
    turn_speed_ = slide_speed_ = 0.0f;
    return;
  }
  engine::Transform* part = drag_mode_ == kTurnMode ? GetTransform() : slide_part_.Get();
  if (part == nullptr) part = GetTransform();
  // The part may have moved off the drag plane since the grab; projecting the point back lets it
  // be compared with the finger on that plane.
  const Vector3 g = drag_plane_.ClosestPointOnPlane(part->TransformPoint(grab_point_));
  const Vector3 arm = g - plane_origin_;
  if (arm.Magnitude() < kStillDistance) {
    turn_speed_ = slide_speed_ = 0.0f;
    return;
  }
  // The speed that would bring the grabbed point level with the finger in one frame: 0.05 units
  // behind at a dt of 0.02 gives 2.5 per second.
  slide_speed_ = slide_enabled_ ? Vector3::Dot(p - g, WorldSlideAxis()) / dt : 0.0f;
  if (drag_mode_ == kTurnMode) {
    // The clamp keeps rounding from pushing acos out of its domain, and limits the angle for one
    // move to 90 degrees.
    float cosine = Mathf::Clamp01(Vector3::Dot(d.Normalized(), arm.Normalized()));
    float angle = std::acos(cosine) * Mathf::Rad2Deg;
    // The cross product runs from the finger to the grabbed point; along the axis it means the
    // finger lies on the negative side.
    bool negative = Vector3::Dot(WorldTurnAxis(), Vector3::Cross(d, arm)) > 0.0f;
    turn_speed_ = (negative ? -angle : angle) / dt;
  } else if (TravelUsable()) {
    // Sliding also spins the item the opposite way. A slide of 1 per second over a travel of 2
    // gives 0.5 and adds -45 to the turn speed on each move; Update caps the sum. At 0.1 or below
    // the spin runs down instead.
    float l = Mathf::Clamp(slide_speed_ / travel_, -1.0f, 1.0f);
    if (std::abs(l) > 0.1f)
      turn_speed_ += -90.0f * l;
    else
      turn_speed_ = Mathf::MoveTowards(turn_speed_, 0.0f, 360.0f * dt);
  }
}

// Letting go of an item whose slide is disabled shows the locked message, if there is one.
void PuzzleItemJoystick::OnTouchEnd(TouchRecord&) {
  if (slide_enabled_ || locked_message_.empty()) return;
  if (HudRoot* hud = HudRoot::Instance()) hud->ShowMessageBox(locked_message_, {}, 0, 0, 0.6f);
}

// Update does the moving. Even with the slide already at 0, the backward speed takes it past the
// start, so the return still ends through ApplyLimits.
void PuzzleItemJoystick::StartReturn() {
  // A second call would block input again while the return unblocks once.
  if (returning_) return;
  returning_ = true;
  SetEnabled(true);
  if (CindralController* controller = CindralController::Instance()) {
    controller->BlockInput();
    // Remembered so that the unblock goes to the controller that was blocked.
    blocked_ = controller;
  }
  Restart(slide_source_.Get());
}

void PuzzleItemJoystick::ReleaseBlock() {
  if (CindralController* controller = blocked_.Get()) controller->UnblockInput();
  // Resetting the reference makes a second release do nothing.
  blocked_.Reset();
}

// The flag and the block are cleared before the event, so a listener may start another return.
void PuzzleItemJoystick::EndReturn() {
  returning_ = false;
  ReleaseBlock();
  ReachedStart.Invoke(this);
}

// ReachedStart is not raised on this path, since the slide did not arrive.
void PuzzleItemJoystick::OnDisable() {
  // Switched off mid-return: the input it blocked must not stay blocked.
  if (returning_) {
    returning_ = false;
    ReleaseBlock();
  }
}

void PuzzleItemJoystick::OnDestroy() {
  if (returning_) {
    returning_ = false;
    ReleaseBlock();
  }
  PuzzleItem::OnDestroy();
}

// Moves the transform by a world distance and leaves slide_position_ alone; callers keep the two
// in step.
void PuzzleItemJoystick::MoveSlide(float distance) {
  engine::Transform* part = slide_part_.Get();
  if (part == nullptr) return;
  Vector3 world = WorldSlideAxis() * distance;
  engine::Transform* parent = part->Parent();
  part->SetLocalPosition(part->LocalPosition() +
                         (parent != nullptr ? parent->InverseTransformDirection(world) : world));
}

// Looks one step ahead and, if that step would leave the range, moves exactly to the limit now.
// The angle stays between min_angle_ and 0, the slide between 0 and travel_. Callers apply the
// remaining speed themselves.
void PuzzleItemJoystick::ApplyLimits(float dt, bool released) {
  float a = total_angle_ + turn_speed_ * dt;
  float correction = 0.0f;
  if (a > 0.0f)
    correction = -a;
  else if (a < min_angle_)
    correction = min_angle_ - a;
  if (correction != 0.0f) {
    // The correction plus the planned step is the distance left to the limit. From -1 degree at
    // 120 per second and a dt of 0.02, the step would end at 1.4; -1.4 + 2.4 turns it by 1, to 0.
    float turn = correction + turn_speed_ * dt;
    GetTransform()->Rotate(turn_axis_, turn, engine::Space::kSelf);
    total_angle_ += turn;
    // A released item hitting the limit fast enough bounces back with part of its speed; a held or
    // slow one stops.
    turn_speed_ =
        released && std::abs(turn_speed_) > bounce_speed_ ? -turn_speed_ * bounce_factor_ : 0.0f;
  }
  float s = slide_position_ + slide_speed_ * dt;
  float slide_correction = 0.0f;
  bool at_start = false;
  if (s < 0.0f) {
    slide_correction = -s;
    at_start = true;
  } else if (s > travel_) {
    slide_correction = -(s - travel_);
  }
  if (slide_correction != 0.0f || at_start) {
    // The same sum for the slide: at 0.02 moving at -2 per second for 0.02 seconds, 0.02 - 0.04 =
    // -0.02 lands on 0.
    float move = slide_correction + slide_speed_ * dt;
    MoveSlide(move);
    slide_position_ += move;
    slide_speed_ = 0.0f;
    // Touching the start is what completes a return.
    if (at_start && returning_) EndReturn();
  }
}

void PuzzleItemJoystick::Update() {
  const float dt = engine::Time::DeltaTime();
  const bool released = !IsTouched();
  // Touch moves and the rest pull add to the speed without a cap, so it is limited here before
  // use.
  turn_speed_ = Mathf::Clamp(turn_speed_, -max_turn_speed_, max_turn_speed_);
  if (returning_)
    slide_speed_ = std::max(slide_speed_ - return_acceleration_ * dt, -max_return_speed_);
  // Has to come before the moves below, which apply whatever speed the limits leave.
  ApplyLimits(dt, released);
  GetTransform()->Rotate(turn_axis_, turn_speed_ * dt, engine::Space::kSelf);
  total_angle_ += turn_speed_ * dt;
  MoveSlide(slide_speed_ * dt);
  slide_position_ += slide_speed_ * dt;
  // The limit sets the speed to 0 at the far end, so 0 has to count as forward for a solve
  // position placed there. Going back below it unsolves, unless the item is to stay solved.
  if (slide_speed_ >= 0.0f && slide_position_ >= solve_position_) {
    ItemSolved();
  } else if (slide_speed_ < 0.0f && slide_position_ < solve_position_ && !stay_solved_) {
    Unsolve();
  }
  if (released) {
    if (const engine::Component* rest = rest_point_.Get()) {
      Vector3 r = GetTransform()->Position() - rest->GetTransform()->Position();
      // Height is dropped, so the pull depends on the horizontal distance alone and vanishes above
      // or below the rest point.
      r.y = 0.0f;
      float h = r.Magnitude();
      float side =
          Vector3::Dot(Vector3::Cross(r, WorldTurnAxis()), Vector3::Up()) > 0.0f ? -1.0f : 1.0f;
      turn_speed_ += dt * kRestPull * h * side;
    }
    // The pull may have raised the speed, and the item has moved since the first check, so the
    // limits are tested again.
    ApplyLimits(dt, released);
    // The power makes the loss independent of the frame rate: a damping of 0.9 leaves a tenth of
    // the speed after one second, however many frames it took. The clamp keeps the base from going
    // negative.
    turn_speed_ *= std::pow(Mathf::Clamp01(1.0f - turn_damping_), dt);
    slide_speed_ *= std::pow(Mathf::Clamp01(1.0f - slide_damping_), dt);
  }
  // The turn loop's volume follows the speed directly, while the slide loop's eases towards its
  // target. A full-volume speed of 0 leaves the volume alone instead of dividing by it.
  if (engine::AudioSource* turn = turn_source_.Get())
    if (turn_full_volume_speed_ > 0.0f)
      turn->SetVolume(Mathf::Clamp01(std::abs(turn_speed_) / turn_full_volume_speed_));
  if (engine::AudioSource* slide = slide_source_.Get())
    if (slide_full_volume_speed_ > 0.0f)
      slide->SetVolume(Mathf::Lerp(
          slide->Volume(), Mathf::Clamp01(std::abs(slide_speed_) / slide_full_volume_speed_),
          MathUtil::Damp(slide_volume_damping_)));
  // Plays once, when the slide passes the given fraction of its travel. The flag is saved too, so
  // loading does not play it again.
  if (one_shot_clip_.Get() != nullptr && !one_shot_played_ && TravelUsable() &&
      slide_position_ / travel_ > one_shot_fraction_) {
    GameUtils::PlayOneShot(one_shot_clip_.Get(), AmbientAudioManager::MovementGroup(), 1.0f);
    one_shot_played_ = true;
  }
  // Both speeds have to stay below 1 without a break; a touch or a return starts the count over.
  if (std::abs(turn_speed_) < 1.0f && std::abs(slide_speed_) < 1.0f && released && !returning_) {
    idle_timer_ += dt;
    if (idle_timer_ > kIdleSeconds) {
      SetEnabled(false);
      if (engine::AudioSource* s = turn_source_.Get()) s->Stop();
      if (engine::AudioSource* s = slide_source_.Get()) s->Stop();
    }
  } else {
    idle_timer_ = 0.0f;
  }
}

// SaveState and LoadState cast to this type, so the record has to be created as one.
std::unique_ptr<SavedState> PuzzleItemJoystick::CreateSavedState() {
  return std::make_unique<JoystickState>();
}

// Adds the slide and its flags to what the base stores; the turn angle is not written here.
void PuzzleItemJoystick::SaveState(SavedState& state) {
  PuzzleItem::SaveState(state);
  if (auto* record = dynamic_cast<JoystickState*>(&state)) {
    record->slide_position = slide_position_;
    record->slide_enabled = slide_enabled_;
    record->one_shot_played = one_shot_played_;
  }
}

void PuzzleItemJoystick::LoadState(const SavedState& state, int version) {
  PuzzleItem::LoadState(state, version);
  const auto* record = dynamic_cast<const JoystickState*>(&state);
  // A record of another type still loads the base's part and leaves the joystick's fields as they
  // were.
  if (record == nullptr) return;
  slide_enabled_ = record->slide_enabled;
  one_shot_played_ = record->one_shot_played;
  float position = record->slide_position;
  // A value that is not finite would spread into the part's position and every later sum.
  if (!std::isfinite(position)) {
    engine::Log::Warning("A saved joystick slide is not finite; it starts at 0", this);
    position = 0.0f;
  }
  slide_position_ = position;
  engine::Transform* part = slide_part_.Get();
  if (part == nullptr) return;
  // Loaded before the first frame, the part still stands at its rest.
  if (!slide_rest_known_) {
    slide_rest_ = part->LocalPosition();
    slide_rest_known_ = true;
  }
  // MoveSlide is relative, so the part goes back to its rest first; loading twice then does not
  // add the slide twice.
  part->SetLocalPosition(slide_rest_);
  MoveSlide(slide_position_);
}

// Fields and touch handlers are registered under these strings, so changing one breaks the match
// with data or messages that use the name.
void PuzzleItemJoystick::RegisterType(engine::TypeBuilder<PuzzleItemJoystick>& t) {
  using C = PuzzleItemJoystick;
  t.Base<PuzzleItem>()
      .Description("Joystick input item for use with machinery")
      .Field("SlidePart", &C::slide_part_)
      .Field("RestPoint", &C::rest_point_)
      .Field("TurnAxis", &C::turn_axis_)
      .Field("SlideAxis", &C::slide_axis_)
      .Field("Travel", &C::travel_)
      .Field("SolvePosition", &C::solve_position_)
      .Field("SlideEnabled", &C::slide_enabled_)
      .Field("TurnDamping", &C::turn_damping_)
      .Field("SlideDamping", &C::slide_damping_)
      .Field("MaxTurnSpeed", &C::max_turn_speed_)
      .Field("MinAngle", &C::min_angle_)
      .Field("BounceSpeed", &C::bounce_speed_)
      .Field("BounceFactor", &C::bounce_factor_)
      .Field("TurnLoopClip", &C::turn_loop_clip_)
      .Field("SlideLoopClip", &C::slide_loop_clip_)
      .Field("TurnFullVolumeSpeed", &C::turn_full_volume_speed_)
      .Field("SlideFullVolumeSpeed", &C::slide_full_volume_speed_)
      .Field("SlideVolumeDamping", &C::slide_volume_damping_)
      .Field("OneShotClip", &C::one_shot_clip_)
      .Field("OneShotFraction", &C::one_shot_fraction_)
      .Field("MaxReturnSpeed", &C::max_return_speed_)
      .Field("ReturnAcceleration", &C::return_acceleration_)
      .Field("LockedMessage", &C::locked_message_)
      .Field("StaySolved", &C::stay_solved_)
      .Field("ModeThreshold", &C::mode_threshold_)
      .Message("OnTouchStart", &C::OnTouchStart)
      .Message("OnTouchMove", &C::OnTouchMove)
      .Message("OnTouchEnd", &C::OnTouchEnd);
}

}  // namespace cindral
