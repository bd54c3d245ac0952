#pragma once

#include "engine/base/Event.h"
#include "engine/base/TypeRegistry.h"
#include "engine/math/Vector3.h"
#include "game/nodes/CrossSceneLink.h"

namespace cindral {

// Shares world position, world rotation and local scale with its counterpart (a copy of the
// object in another scene) through the blackboard. A pulled position keeps the offset the
// object had from its counterpart when they were connected at the wake. It pulls when its
// object's puzzle item is solved; the "Update Linked Transform" node pushes it.
class LinkedTransform : public CrossSceneLink {
 public:
  static constexpr const char* kPositionKey = "Position";
  static constexpr const char* kRotationKey = "Rotation";
  static constexpr const char* kScaleKey = "Scale";

  void Awake() override;

  void WriteToBlackboard() override;
  void ReadFromBlackboard() override;
  void Push() { WriteToBlackboard(); }
  void Pull() { ReadFromBlackboard(); }
  // Logged, then pushed.
  void UpdateLinked();

  const engine::Vector3& Offset() const { return offset_; }
  bool IsConnected() const { return connected_; }
  void SetOffsetFactor(float factor) { offset_factor_ = factor; }
  void SetSync(bool position, bool rotation, bool scale) {
    sync_position_ = position;
    sync_rotation_ = rotation;
    sync_scale_ = scale;
  }

  static void RegisterType(engine::TypeBuilder<LinkedTransform>& t);

 private:
  // Finds the counterpart (set, or the object the key names) and takes the offset from it.
  void ConnectCounterpart();

  engine::Vector3 offset_;
  float offset_factor_ = 1.0f;
  bool sync_position_ = false;
  bool sync_rotation_ = false;
  bool sync_scale_ = false;
  bool connected_ = false;
  engine::ScopedSubscription solved_;
};

}  // namespace cindral
