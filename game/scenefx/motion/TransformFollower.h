#pragma once

#include "engine/base/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Component.h"

namespace cindral {

// Keeps its object on another one every frame, exactly or at the offset the two had when
// following began. The kept offset is in world space: it does not turn with the target.
class TransformFollower : public engine::Behaviour {
 public:
  void Start() override;
  void Update() override { Follow(); }

  void CaptureOffset();
  void Follow();

  void SetTarget(engine::Component* target) { target_ = target; }
  void SetKeepOffset(bool keep) { keep_offset_ = keep; }
  void SetFollowRotation(bool follow) { follow_rotation_ = follow; }
  bool OffsetCaptured() const { return offset_captured_; }

  static void RegisterType(engine::TypeBuilder<TransformFollower>& t);

 private:
  engine::Ref<engine::Component> target_;
  bool keep_offset_ = false;
  bool follow_rotation_ = true;
  bool offset_captured_ = false;
  engine::Vector3 position_offset_;
  engine::Quaternion rotation_offset_;
};

}  // namespace cindral
