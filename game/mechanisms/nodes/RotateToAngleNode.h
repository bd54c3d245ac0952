#pragma once

#include "engine/base/Ref.h"
#include "engine/base/TypeRegistry.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/GameObject.h"
#include "engine/vscript/GraphLogic.h"
#include "engine/vscript/NodeAdapter.h"
#include "game/nodes/InputBlockHold.h"

namespace cindral {

// "Rotate To Angle Over Time": turns an object about one of its local axes, at a constant
// speed from where it stood, by the signed difference between a target Euler angle and its
// start angle on that axis, over a duration. The owning graph calls DrivenUpdate every frame.
// With Block Input it holds one input block while it turns; the block also goes when the owner
// is disabled or the node destroyed. A duration of 0 sets the target at once and reports
// After Rotation at the next update; a negative one is logged and leaves the node idle.
class RotateToAngleNode : public engine::GraphLogic {
 public:
  static constexpr const char* kFriendlyName = "Rotate To Angle Over Time";
  static constexpr const char* kDescription =
      "Rotates gameobject to target local rotation around a given axis over a defined time";
  static constexpr const char* kCategory = "Actions/Cindral";

  ~RotateToAngleNode() override;

  // Sockets "Instance", "Target Rotation", "Axis" (0 x, 1 y, 2 z), "Duration", "Block Input".
  void In(engine::GameObject* instance, float target_rotation, int axis, float duration,
          bool block_input);
  // Carries the same sockets, which it ignores.
  void Stop(engine::GameObject* instance = nullptr, float target_rotation = 0.0f, int axis = 0,
            float duration = 0.0f, bool block_input = false);
  // One frame of the turn; whether the graph should read the outputs this frame.
  bool DrivenUpdate();

  bool Out() const { return out_; }
  bool AfterRotation() const { return after_rotation_; }
  bool Stopped() const { return stopped_; }
  bool HoldsBlock() const { return block_.IsHeld(); }

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  // Inputs In and Stop sharing Instance, Target Rotation, Axis, Duration, Block Input; outputs
  // Out, After Rotation, Stopped; driven.
  static void DescribeSockets(engine::NodeAdapter<RotateToAngleNode>& a);

  static void RegisterType(engine::TypeBuilder<RotateToAngleNode>& t);

 private:
  void Pose(float angle);

  bool after_rotation_ = false;
  bool out_ = true;
  bool stop_requested_ = false;
  bool stop_reported_ = false;
  bool stopped_ = false;
  InputBlockHold block_;
  float target_angle_ = 0.0f;
  float remaining_ = -1.0f;
  engine::Ref<engine::GameObject> instance_;
  engine::Quaternion start_rotation_ = engine::Quaternion::Identity();
  float angular_speed_ = 0.0f;
  int axis_ = 0;
  float turned_ = 0.0f;
  bool at_once_ = false;
};

}  // namespace cindral
