/*
 * Resolves a touch's owner and camera through their Refs, and extrapolates its position from the
 * last velocity sample. Both predictions share FrameDelta, so when that is 0 they return the
 * stored position unchanged.
 */
#include "game/core/TouchRecord.h"

#include "engine/render/Camera.h"
#include "engine/scene/Time.h"
#include "game/core/TouchInterface.h"

namespace cindral {

TouchInterface* TouchRecord::Owner() const { return owner_.Get(); }
void TouchRecord::SetOwner(TouchInterface* owner) { owner_ = owner; }

engine::Camera* TouchRecord::Camera() const { return camera_.Get(); }
void TouchRecord::SetCamera(engine::Camera* camera) { camera_ = camera; }

float TouchRecord::FrameDelta() const {
  int n = engine::Time::FrameCount() - sample_frame_;
  if (n < 1) return 0.0f;
  float unscaled = engine::Time::UnscaledDeltaTime();
  if (unscaled <= 0.001f) return 0.0f;
  // Estimated from the current frame's length, not measured: 3 frames after the sample at 0.02 s
  // give 0.06 s.
  return static_cast<float>(n) * unscaled;
}

Vector2 TouchRecord::PredictedPosition() const { return position_ + velocity_ * FrameDelta(); }

Vector2 TouchRecord::PredictedPixelPosition() const {
  engine::Camera* camera = camera_.Get();
  if (camera == nullptr) return pixel_position_;  // the camera went: no prediction
  // Velocity is in screen fractions: 0.5 on a camera 1024 pixels wide is 512 pixels per second.
  Vector2 scaled(velocity_.x * static_cast<float>(camera->PixelWidth()),
                 velocity_.y * static_cast<float>(camera->PixelHeight()));
  return pixel_position_ + scaled * FrameDelta();
}

}  // namespace cindral
