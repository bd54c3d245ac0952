/*
 * Drives a camera as a small state machine: a command taken while idle sets a goal and a state,
 * and Update advances that motion frame by frame until it is idle again. Moving and turning each
 * keep a factor from 0 to 1 that scales their top rate and sets the sound's volume. The position
 * without wobble is stored apart, and each frame starts from it. Arrivals tell the node, whose
 * handlers may give the next command. Placements and switching on that come before Start are kept
 * and applied there.
 */
#include "game/scenefx/observatory/MovingCameraRig.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "game/camera/Face.h"

namespace cindral {

using engine::Mathf;
using engine::Quaternion;
using engine::Vector3;

namespace {
// A motion factor below this, inside the braking range, counts as stopped.
constexpr float kStopped = 0.01f;
// Largest change of the forward's length per turning step.
constexpr float kTurnMagnitudeStep = 0.1f;

// The factor after one frame of speeding up: full at once without an acceleration time.
float SpeedUp(float factor, float dt, float acceleration_time) {
  // With a time of 1 s and frames of 0.02 s the factor grows by 0.02 a frame and is full after 50.
  if (!(acceleration_time > 0.0f)) return 1.0f;
  return Mathf::Clamp01(factor + dt / acceleration_time);
}

// The factor from which the motion can still stop within the remaining amount.
float BrakeLimit(float remaining, float max_rate, float acceleration_time) {
  // No limit without a rate or a time; either being zero would otherwise lead to a division by
  // zero.
  if (!(max_rate > 0.0f) || !(acceleration_time > 0.0f)) return 1.0f;
  float deceleration = max_rate / acceleration_time;
  // From v² = 2as, as a share of the top rate: at 5 units/s and 1 s the deceleration is 5, so with
  // 0.625 units left the limit is sqrt(6.25) / 5 = 0.5.
  return std::sqrt(2.0f * deceleration * std::max(remaining, 0.0f)) / max_rate;
}
}  // namespace

void MovingCameraRig::Start() {
  engine::Transform* t = GetTransform();
  GizmoPath* start = start_node_.Get();
  if (start != nullptr) {
    // The rig's height above its start node in the scene becomes its height above every node it
    // stands at; only x and z change here.
    height_offset_ = t->Position().y - start->GetTransform()->Position().y;
    t->SetPosition(StandPoint(start));
  } else {
    engine::Log::Error(engine::Str("The camera rig ", GetGameObject()->Name(),
                                   " has no start node; it stays where it is"),
                       this);
  }
  // Read before a kept placement rotates the rig, since all headings are measured from this
  // direction.
  initial_forward_ = t->Forward();
  if (current_node_.Get() == nullptr) current_node_ = start_node_;
  move_factor_ = 0.0f;
  // The way needed to stop from full rate, derived once from the settings as they are now: 5
  // units/s and 1 s give 2.5 units, 90 degrees/s give 45 degrees.
  brake_distance_ = max_speed_ * acceleration_time_ * 0.5f;
  brake_angle_ = max_turn_speed_ * acceleration_time_ * 0.5f;

  if (Face* face = face_.Get()) {
    focused_ = face->OnFocused.Add(this, &MovingCameraRig::OnFaceFocused);
    unfocused_ = face->OnUnfocused.Add(this, &MovingCameraRig::OnFaceUnfocused);
  } else {
    engine::Log::Warning(engine::Str("The camera rig ", GetGameObject()->Name(),
                                     " has no face; it runs whenever it is switched on"),
                         this);
    face_focused_ = true;
  }
  base_position_ = t->Position();
  audio_ = GetComponent<engine::AudioSource>();
  // Set before the node is told below, so that a handler calling Begin places the rig at once
  // instead of leaving a request behind.
  started_ = true;
  GizmoPath* placed = nullptr;
  if (has_pending_begin_) {
    has_pending_begin_ = false;
    placed = pending_node_.Get();
    Place(placed, pending_heading_);
  }
  RenderCamera();
  if (placed != nullptr) placed->RaiseReached();
  Refresh();
}

void MovingCameraRig::OnDestroy() {
  // The face may outlive the rig (an area unloading around a kept face).
  focused_.Reset();
  unfocused_.Reset();
}

// The handlers are added in Start, so the face has to be set before the first frame.
void MovingCameraRig::SetFace(Face* face) { face_ = face; }

Vector3 MovingCameraRig::StandPoint(const GizmoPath* node) const {
  return node->GetTransform()->Position() + Vector3::Up() * height_offset_;
}

float MovingCameraRig::SpeedFactor() const {
  const GizmoPath* node = current_node_.Get();
  return node != nullptr ? node->SpeedScale() : 1.0f;
}

Vector3 MovingCameraRig::HeadingDirection() const {
  return Quaternion::AngleAxis(90.0f * static_cast<float>(heading_), Vector3::Up()) *
         initial_forward_;
}

void MovingCameraRig::StartAudio() {
  if (engine::AudioSource* audio = audio_.Get()) {
    audio->SetVolume(0.0f);
    audio->Play();
  }
}

void MovingCameraRig::StopAudio() {
  if (engine::AudioSource* audio = audio_.Get()) audio->Stop();
}

void MovingCameraRig::MoveToNode(GizmoPath* node) {
  if (state_ != kIdle) return;
  if (node == nullptr) {
    engine::Log::Error(
        engine::Str("The camera rig ", GetGameObject()->Name(), " was sent to no node"), this);
    return;
  }
  // The target changes at departure, so speed and wobble follow the scales of the destination
  // during the whole move.
  current_node_ = node;
  // It leaves the point it leaned on to; its arrival is then a plain one.
  look_ahead_node_ = nullptr;
  state_ = kMoving;
  StartAudio();
}

void MovingCameraRig::TurnLeft() {
  if (state_ != kIdle) return;
  // The heading changes at once, so a rig that had leaned on goes back to its node while already
  // turning to the new heading.
  heading_ = heading_ <= 0 ? 3 : heading_ - 1;
  if (look_ahead_node_.Get() != nullptr) {
    look_ahead_node_ = nullptr;
    state_ = kReturning;
  } else {
    state_ = kTurning;
  }
  StartAudio();
}

void MovingCameraRig::TurnRight() {
  if (state_ != kIdle) return;
  heading_ = heading_ >= 3 ? 0 : heading_ + 1;
  if (look_ahead_node_.Get() != nullptr) {
    look_ahead_node_ = nullptr;
    state_ = kReturning;
  } else {
    state_ = kTurning;
  }
  StartAudio();
}

void MovingCameraRig::Place(GizmoPath* node, int heading) {
  if (node == nullptr) return;
  current_node_ = node;
  look_ahead_node_ = nullptr;
  heading_ = heading;
  engine::Transform* t = GetTransform();
  t->SetPosition(StandPoint(node));
  // Update begins by restoring this position; left as it was, it would pull the rig back on the
  // next frame.
  base_position_ = t->Position();
  t->SetRotation(Quaternion::LookRotation(HeadingDirection(), Vector3::Up()));
  move_factor_ = 0.0f;
  turn_factor_ = 0.0f;
  // A placement ends any motion under way, and its sound.
  if (state_ != kIdle) StopAudio();
  state_ = kIdle;
}

void MovingCameraRig::Begin(GizmoPath* node, int heading) {
  if (node == nullptr) {
    engine::Log::Error(
        engine::Str("The camera rig ", GetGameObject()->Name(), " was placed at no node"), this);
    return;
  }
  if (heading < 0 || heading > 3) {
    engine::Log::Warning(engine::Str("The camera rig ", GetGameObject()->Name(),
                                     " was placed facing ", heading, "; it faces 0"),
                         this);
    heading = 0;
  }
  // Height and forward are not known yet. The node and heading are set all the same, so Target and
  // Heading answer for the placement, and Start keeps this node rather than the start node.
  if (!started_) {
    pending_node_ = node;
    pending_heading_ = heading;
    has_pending_begin_ = true;
    current_node_ = node;
    heading_ = heading;
    return;
  }
  Place(node, heading);
  RenderCamera();
  node->RaiseReached();
}

void MovingCameraRig::SetModeActive(bool active) {
  mode_active_ = active;
  Refresh();
}

void MovingCameraRig::Refresh() {
  // Until then the two flags are only stored; the last call in Start applies them.
  if (!started_) return;
  bool on = mode_active_ && face_focused_;
  if (auto* camera = GetComponent<engine::Camera>()) camera->SetEnabled(on);
  SetEnabled(on);
}

void MovingCameraRig::OnFaceFocused(engine::Object*, const engine::EventArgs&) {
  face_focused_ = true;
  Refresh();
}

void MovingCameraRig::OnFaceUnfocused(engine::Object*, const engine::EventArgs&) {
  face_focused_ = false;
  Refresh();
  StopAudio();
}

// Draws a frame on demand, even while the camera is disabled, which is how a placement shows on a
// rig that is switched off.
void MovingCameraRig::RenderCamera() {
  if (auto* camera = GetComponent<engine::Camera>()) camera->Render();
}

bool MovingCameraRig::MoveStep(const Vector3& point) {
  engine::Transform* t = GetTransform();
  // The node's scale stretches time rather than speed, so speeding up and braking still cover the
  // same distances.
  float delta = engine::Time::DeltaTime() * SpeedFactor();
  Vector3 gap = point - t->Position();
  float d = gap.Magnitude();
  move_factor_ = SpeedUp(move_factor_, delta, acceleration_time_);
  if (d < brake_distance_)
    move_factor_ = std::min(move_factor_, BrakeLimit(d, max_speed_, acceleration_time_));
  if (engine::AudioSource* audio = audio_.Get()) audio->SetVolume(move_factor_);
  // The last two tests stop the rig from overshooting and keep a zero distance out of the division
  // below.
  if ((d < brake_distance_ && move_factor_ < kStopped) || delta * move_factor_ * max_speed_ > d ||
      d == 0.0f) {
    move_factor_ = 0.0f;
    t->SetPosition(point);
    return true;
  }
  t->SetPosition(t->Position() + gap / d * (delta * max_speed_ * move_factor_));
  return false;
}

// Same scheme as MoveStep in degrees, but with plain frame time: the node's scale does not affect
// turning.
bool MovingCameraRig::TurnStep(const Vector3& direction) {
  engine::Transform* t = GetTransform();
  float dt = engine::Time::DeltaTime();
  Vector3 forward = t->Forward();
  Vector3 goal = direction.Normalized();
  // Quarter turns and more all measure a quarter turn.
  float angle = std::acos(Mathf::Clamp01(Vector3::Dot(forward, goal))) * Mathf::Rad2Deg;
  turn_factor_ = SpeedUp(turn_factor_, dt, acceleration_time_);
  if (angle < brake_angle_)
    turn_factor_ = std::min(turn_factor_, BrakeLimit(angle, max_turn_speed_, acceleration_time_));
  if (engine::AudioSource* audio = audio_.Get()) audio->SetVolume(turn_factor_);
  if ((angle < brake_angle_ && turn_factor_ < kStopped) ||
      dt * turn_factor_ * max_turn_speed_ > angle || angle == 0.0f) {
    turn_factor_ = 0.0f;
    t->SetRotation(Quaternion::LookRotation(goal, Vector3::Up()));
    return true;
  }
  // RotateTowards takes radians, while the rates and the angle above are in degrees.
  float step = dt * max_turn_speed_ * turn_factor_ * Mathf::Deg2Rad;
  Vector3 turned = Vector3::RotateTowards(forward, goal, step, kTurnMagnitudeStep);
  t->SetRotation(Quaternion::LookRotation(turned, Vector3::Up()));
  return false;
}

void MovingCameraRig::AfterArrival() {
  // Idle before the node is told, because commands from its handlers are ignored in any other
  // state. A finished turn comes here too and raises Reached again for the same node, as another
  // node may now lie ahead.
  state_ = kIdle;
  if (look_ahead_node_.Get() != nullptr) return;
  GizmoPath* node = current_node_.Get();
  if (node == nullptr) return;
  node->RaiseReached();
  // The handlers may have sent the rig elsewhere or destroyed the node.
  node = current_node_.Get();
  if (state_ != kIdle || node == nullptr) return;
  if (GizmoPath* ahead = node->GetForwardNode(GetTransform()->Forward())) {
    look_ahead_node_ = ahead;
    state_ = kLookingAhead;
  }
}

void MovingCameraRig::Update() {
  float dt = engine::Time::DeltaTime();
  engine::Transform* t = GetTransform();
  // Takes off last frame's wobble; otherwise the offsets would add up and the steps would measure
  // from a shaken position.
  t->SetPosition(base_position_);
  GizmoPath* node = current_node_.Get();
  // Past this check a moving or returning rig has a node, which StandPoint needs.
  if (state_ != kIdle && node == nullptr) {
    engine::Log::Error(
        engine::Str("The camera rig ", GetGameObject()->Name(), " lost its node; it stops"), this);
    state_ = kIdle;
    StopAudio();
  }
  switch (state_) {
    case kMoving:
      if (MoveStep(StandPoint(node))) {
        StopAudio();
        AfterArrival();
      }
      break;
    case kTurning:
      if (TurnStep(HeadingDirection())) {
        StopAudio();
        AfterArrival();
      }
      break;
    case kLookingAhead: {
      GizmoPath* ahead = look_ahead_node_.Get();
      if (ahead == nullptr) {
        state_ = kIdle;
        break;
      }
      // The lean goes to the node's own position and forward, without the rig's height, and raises
      // no Reached. Both results are stored first so that the turn still advances while the move
      // is unfinished. The look-ahead node stays set afterwards, which tells the next turn to come
      // back first.
      bool moved = MoveStep(ahead->GetTransform()->Position());
      bool turned = TurnStep(ahead->GetTransform()->Forward());
      if (moved && turned) state_ = kIdle;
      break;
    }
    case kReturning: {
      bool moved = MoveStep(StandPoint(node));
      bool turned = TurnStep(HeadingDirection());
      if (moved && turned) {
        // Finishes as an ordinary turn. The rig already looks along the heading, so this extra
        // step normally completes at once and the node is told in the same frame.
        state_ = kTurning;
        if (TurnStep(HeadingDirection())) {
          StopAudio();
          AfterArrival();
        }
      }
      break;
    }
    default:
      break;
  }
  // Stored before the wobble is added, so the offset never enters the path.
  base_position_ = t->Position();
  Wobble(dt);
}

void MovingCameraRig::Wobble(float dt) {
  const GizmoPath* node = current_node_.Get();
  float k = node != nullptr ? node->WobbleScale() : 0.0f;
  float blend = wobble_smoothing_ * dt;
  // Eases toward the node's amplitude so that a new node causes no jump: from 0 toward 2 with
  // smoothing 10 and a frame of 1/60 s, the blend is 1/6 and the first value about 0.33.
  vertical_amplitude_ = Mathf::Lerp(vertical_amplitude_, vertical_wobble_ * k, blend);
  horizontal_amplitude_ = Mathf::Lerp(horizontal_amplitude_, horizontal_wobble_ * k, blend);
  float x = engine::Time::RealtimeSinceStartup() * wobble_frequency_ - 0.5f;
  engine::Transform* t = GetTransform();
  // Two rows of the noise keep the lift and the sway from moving in step.
  Vector3 offset = Vector3::Up() * (vertical_amplitude_ * Mathf::PerlinNoise(x, 0.0f)) +
                   t->Right() * (horizontal_amplitude_ * Mathf::PerlinNoise(x, 0.5f));
  t->SetPosition(t->Position() + offset);
}

void MovingCameraRig::RegisterType(engine::TypeBuilder<MovingCameraRig>& t) {
  using C = MovingCameraRig;
  // Only settings are fields; the current node, heading and motion are not. MoveToNode and Begin,
  // which take arguments, are not messages and are called from code.
  t.Base<engine::Behaviour>()
      .Field("startNode", &C::start_node_)
      .Field("maxSpeed", &C::max_speed_)
      .Field("maxTurnSpeed", &C::max_turn_speed_)
      .Field("accelerationTime", &C::acceleration_time_)
      .Field("verticalWobble", &C::vertical_wobble_)
      .Field("horizontalWobble", &C::horizontal_wobble_)
      .Field("wobbleFrequency", &C::wobble_frequency_)
      .Field("wobbleSmoothing", &C::wobble_smoothing_)
      .Field("face", &C::face_)
      .Message("TurnLeft", &C::TurnLeft)
      .Message("TurnRight", &C::TurnRight)
      .Message("RenderCamera", &C::RenderCamera)
      .Message("ResetToStartNode", &C::ResetToStartNode);
}

}  // namespace cindral
