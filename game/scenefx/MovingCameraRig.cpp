/*
 * Moves a camera between path nodes at a fixed height above them and turns it by quarter turns. A
 * command sets the target node or heading and leaves idle; Update then closes the gap each frame
 * until Arrived returns to idle and tells the node. Start must run first, as it measures the
 * height and the forward direction that later goals are built from.
 */
#include "game/scenefx/MovingCameraRig.h"

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"

namespace cindral {

using engine::Quaternion;
using engine::Vector3;

void MovingCameraRig::Start() {
  engine::Transform* t = GetTransform();
  initial_forward_ = t->Forward();
  if (GizmoPath* start = start_node_.Get()) {
    // With the camera at height 3 and the node at 1 the offset is 2: the camera keeps its height
    // and moves sideways to stand over the node.
    height_offset_ = t->Position().y - start->GetTransform()->Position().y;
    t->SetPosition(StandPoint(start));
  }
  if (current_node_.Get() == nullptr) current_node_ = start_node_;
  started_ = true;
  RenderCamera();
  // Applies a mode chosen before Start, which SetModeActive had merely recorded; started_ must be
  // true by now.
  SetModeActive(mode_active_);
}

Vector3 MovingCameraRig::StandPoint(const GizmoPath* node) const {
  return node->GetTransform()->Position() + Vector3::Up() * height_offset_;
}

Vector3 MovingCameraRig::HeadingDirection() const {
  // Heading 0 is the start direction, 1 is 90 degrees from it and 3 is 270.
  return Quaternion::AngleAxis(90.0f * static_cast<float>(heading_), Vector3::Up()) *
         initial_forward_;
}

void MovingCameraRig::MoveToNode(GizmoPath* node) {
  if (state_ != kIdle || node == nullptr) return;
  current_node_ = node;
  state_ = kMoving;
}

void MovingCameraRig::TurnLeft() {
  if (state_ != kIdle) return;
  // Wraps within 0 to 3, so a left turn from 0 gives 3.
  heading_ = heading_ <= 0 ? 3 : heading_ - 1;
  state_ = kTurning;
}

void MovingCameraRig::TurnRight() {
  if (state_ != kIdle) return;
  heading_ = heading_ >= 3 ? 0 : heading_ + 1;
  state_ = kTurning;
}

// Checks no state, unlike the other commands, so it also cuts short a move or turn.
void MovingCameraRig::Begin(GizmoPath* node, int heading) {
  if (node == nullptr) return;
  current_node_ = node;
  heading_ = heading;
  engine::Transform* t = GetTransform();
  t->SetPosition(StandPoint(node));
  t->SetRotation(Quaternion::LookRotation(HeadingDirection(), Vector3::Up()));
  RenderCamera();
  node->RaiseReached();
  state_ = kIdle;
}

void MovingCameraRig::SetModeActive(bool active) {
  mode_active_ = active;
  if (!started_) return;
  if (auto* camera = GetGameObject()->GetComponent<engine::Camera>()) camera->SetEnabled(active);
  // Switching off disables this component too, so a move or turn pauses and goes on when switched
  // on again.
  SetEnabled(active);
}

void MovingCameraRig::RenderCamera() {
  if (auto* camera = GetGameObject()->GetComponent<engine::Camera>()) camera->Render();
}

void MovingCameraRig::Arrived() {
  // Idle comes first, so that a listener to the node's event can give the next command at once; it
  // would be ignored otherwise.
  state_ = kIdle;
  if (GizmoPath* node = current_node_.Get()) node->RaiseReached();
}

void MovingCameraRig::Update() {
  float dt = engine::Time::DeltaTime();
  engine::Transform* t = GetTransform();
  if (state_ == kMoving) {
    GizmoPath* node = current_node_.Get();
    if (node == nullptr) {
      state_ = kIdle;
      return;
    }
    Vector3 goal = StandPoint(node);
    Vector3 gap = goal - t->Position();
    float step = dt * max_speed_ * node->SpeedScale();
    // Snaps when the rest is within one step: at speed 5, scale 1 and 0.1 s the step is 0.5, so a
    // gap of 0.3 ends here without overshooting.
    if (gap.Magnitude() <= step) {
      t->SetPosition(goal);
      Arrived();
    } else {
      t->SetPosition(t->Position() + gap.Normalized() * step);
    }
  } else if (state_ == kTurning) {
    Vector3 goal = HeadingDirection();
    Vector3 forward = t->Forward();
    // RotateTowards takes radians: 90 degrees per second over 0.1 s is 9 degrees, about 0.157.
    float radians = max_turn_speed_ * dt * engine::Mathf::Deg2Rad;
    Vector3 turned = Vector3::RotateTowards(forward, goal, radians, 0.1f);
    t->SetRotation(Quaternion::LookRotation(turned, Vector3::Up()));
    // A small tolerance in degrees, since rounding may keep the directions from matching exactly;
    // the exact goal is then set.
    if (Vector3::Angle(turned, goal) < 0.01f) {
      t->SetRotation(Quaternion::LookRotation(goal, Vector3::Up()));
      Arrived();
    }
  }
}

void MovingCameraRig::RegisterType(engine::TypeBuilder<MovingCameraRig>& t) {
  t.Base<engine::Behaviour>()
      .Field("startNode", &MovingCameraRig::start_node_)
      .Field("maxSpeed", &MovingCameraRig::max_speed_)
      .Field("maxTurnSpeed", &MovingCameraRig::max_turn_speed_)
      .Message("TurnLeft", &MovingCameraRig::TurnLeft)
      .Message("TurnRight", &MovingCameraRig::TurnRight);
}

}  // namespace cindral
