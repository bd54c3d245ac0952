#pragma once

#include "engine/base/Ref.h"
#include "engine/scene/Transform.h"
#include "game/rendering/PostFXEffect.h"

namespace cindral {

// The radial zoom effect played while the camera dives into a miniature. Its centre is the
// world point of the target.
class ZoomFX : public PostFXEffect {
 public:
  // Only when the quality settings allow the effect: asks for it, enables it and sets the
  // amount it heads for.
  void ZoomTo(float amount);
  // Withdraws the request; the effect fades out by itself.
  void Release();

  bool IsRequested() const { return requested_; }
  float TargetAmount() const { return target_amount_; }
  engine::Transform* Target() const { return target_.Get(); }
  void SetTarget(engine::Transform* target) { target_ = target; }

  bool NeedsDepthTexture() const override { return false; }

  static void RegisterType(engine::TypeBuilder<ZoomFX>& t);

 private:
  engine::Ref<engine::Transform> target_;
  bool requested_ = false;
  float target_amount_ = 0.0f;
};

}  // namespace cindral
