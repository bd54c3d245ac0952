/*
 * Turns an object about one axis towards a target angle over a given time. In records the start
 * rotation and the speed, or poses the object immediately when the duration is zero; DrivenUpdate
 * then advances the turn and sets the output flags. Stop only leaves a request, which the next
 * DrivenUpdate acts on. A negative remaining_ means that no turn is running.
 */
#include "game/mechanisms/nodes/RotateToAngleNode.h"

#include <cmath>

#include "engine/base/StringUtil.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/vscript/ScriptRuntime.h"
#include "game/mechanisms/driven/DrivenRotation.h"

namespace cindral {

namespace {
float EulerOn(const engine::Quaternion& q, int axis) {
  engine::Vector3 e = q.EulerAngles();
  return axis == 1 ? e.y : axis == 2 ? e.z : e.x;
}
}  // namespace

RotateToAngleNode::~RotateToAngleNode() = default;

void RotateToAngleNode::In(engine::GameObject* instance, float target_rotation, int axis,
                           float duration, bool block_input) {
  out_ = true;
  // Clearing the stop flags lets a fresh In start over after an earlier Stop.
  after_rotation_ = stopped_ = stop_requested_ = stop_reported_ = false;
  at_once_ = false;
  target_angle_ = target_rotation;
  remaining_ = duration;
  instance_ = instance;
  axis_ = axis;
  turned_ = 0.0f;
  // Only a timed turn holds the block; one still held from an unfinished turn stays the one.
  if (!(block_input && duration > 0.0f && std::isfinite(duration) && instance != nullptr)) {
    block_.Release();
  }
  if (instance == nullptr) {
    engine::ScriptRuntime::Log("Rotate To Angle Over Time: no instance to rotate; idle",
                               engine::ScriptRuntime::kError);
    remaining_ = -1.0f;
    return;
  }
  if (axis < 0 || axis > 2) {
    engine::ScriptRuntime::Log(
        engine::Str("Rotate To Angle Over Time: axis ", axis, " is not 0, 1 or 2; x is used"),
        engine::ScriptRuntime::kWarning);
    axis_ = 0;
  }
  start_rotation_ = instance->GetTransform()->LocalRotation();
  // Signed, so that a target below the start turns back to it.
  float difference = target_rotation - EulerOn(start_rotation_, axis_);
  // NaN compares false with everything, so the sign test alone would let it through to the
  // division.
  if (duration < 0.0f || !std::isfinite(duration)) {
    engine::ScriptRuntime::Log(
        engine::Str("Rotate To Angle Over Time: duration ", duration, "; nothing turns"),
        engine::ScriptRuntime::kInfo);
    remaining_ = -1.0f;
    return;
  }
  if (duration == 0.0f) {
    // The pose is applied now, but After Rotation waits for the next DrivenUpdate.
    at_once_ = true;
    Pose(difference);
    return;
  }
  angular_speed_ = difference / duration;
  if (block_input) block_.Want();
}

void RotateToAngleNode::Stop(engine::GameObject*, float, int, float, bool) {
  stop_requested_ = true;
}

bool RotateToAngleNode::DrivenUpdate() {
  // Output flags last until the next update, which clears them before deciding anew. The result is
  // true when a flag was raised or the turn advanced, and false when idle.
  after_rotation_ = out_ = stopped_ = false;
  // Checked before at_once_, so a Stop that arrives ahead of the update replaces After Rotation
  // with Stopped. stop_reported_ limits this to one report until the next In.
  if (stop_requested_ && !stop_reported_) {
    stop_reported_ = true;
    stopped_ = true;
    at_once_ = false;
    block_.Release();
    return true;
  }
  if (at_once_) {
    at_once_ = false;
    remaining_ = -1.0f;
    after_rotation_ = true;
    return true;
  }
  if (remaining_ < 0.0f || stop_requested_) return false;
  float dt = engine::Time::DeltaTime();
  remaining_ -= dt;
  turned_ += angular_speed_ * dt;
  Pose(turned_);
  if (remaining_ < 0.0f) {
    after_rotation_ = true;
    block_.Release();
  }
  return true;
}

void RotateToAngleNode::Pose(float angle) {
  // If the object has gone, posing is skipped while the countdown goes on, so the turn still
  // finishes and releases its block.
  engine::GameObject* instance = instance_.Get();
  if (instance == nullptr) return;
  // Built from the stored start rotation and the total angle, so a rotation set by other code
  // during the turn is overwritten.
  instance->GetTransform()->SetLocalRotation(
      start_rotation_ * engine::Quaternion::AngleAxis(angle, DrivenRotation::AxisVector(axis_)));
}

void RotateToAngleNode::OnEnable() { block_.SetOwnerActive(true); }

// Disabling leaves the turn's state alone and only tells block_ that its owner is inactive;
// OnDestroy releases it.
void RotateToAngleNode::OnDisable() { block_.SetOwnerActive(false); }

void RotateToAngleNode::OnDestroy() { block_.Release(); }

void RotateToAngleNode::RegisterType(engine::TypeBuilder<RotateToAngleNode>& t) {
  t.Base<engine::GraphLogic>().Description(kDescription);
}

void RotateToAngleNode::DescribeSockets(engine::NodeAdapter<RotateToAngleNode>& a) {
  int instance = a.Socket("Instance");
  int target = a.Socket("Target Rotation", 0.0f);
  int axis = a.Socket("Axis", 0);
  int duration = a.Socket("Duration", 0.0f);
  int block = a.Socket("Block Input", false);
  a.Input("In",
          [=](RotateToAngleNode& n, const engine::SocketValues& s) {
            n.In(s.Object(instance), s.Float(target), s.Int(axis), s.Float(duration),
                 s.Bool(block));
          })
      .Input("Stop",
             [=](RotateToAngleNode& n, const engine::SocketValues& s) {
               n.Stop(s.Object(instance), s.Float(target), s.Int(axis), s.Float(duration),
                      s.Bool(block));
             })
      .Output("Out", &RotateToAngleNode::Out)
      .Output("After Rotation", &RotateToAngleNode::AfterRotation)
      .Output("Stopped", &RotateToAngleNode::Stopped)
      .Driven([](RotateToAngleNode& n) { return n.DrivenUpdate(); })
      // The editor's spelling on the Stop input.
      .Alias("Target Roation", "Target Rotation");
}

}  // namespace cindral
