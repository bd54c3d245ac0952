#pragma once

#include "engine/base/Ref.h"
#include "engine/math/Vector2.h"

namespace engine {
class Camera;
}

namespace cindral {

using engine::Ref;
using engine::Vector2;

class TouchInterface;

// One finger's contact, made by the input manager and shared by reference with the receivers
// that hold it (never copied).
class TouchRecord {
 public:
  int FingerId() const { return finger_id_; }
  void SetFingerId(int id) { finger_id_ = id; }

  // Normalised to the screen, after the position filters.
  const Vector2& Position() const { return position_; }
  void SetPosition(const Vector2& p) { position_ = p; }
  const Vector2& PreviousPosition() const { return previous_position_; }
  void SetPreviousPosition(const Vector2& p) { previous_position_ = p; }
  const Vector2& StartPosition() const { return start_position_; }
  void SetStartPosition(const Vector2& p) { start_position_ = p; }

  // Position times the pixel size of the main camera.
  const Vector2& PixelPosition() const { return pixel_position_; }
  void SetPixelPosition(const Vector2& p) { pixel_position_ = p; }
  const Vector2& PreviousPixelPosition() const { return previous_pixel_position_; }
  void SetPreviousPixelPosition(const Vector2& p) { previous_pixel_position_ = p; }
  const Vector2& StartPixelPosition() const { return start_pixel_position_; }
  void SetStartPixelPosition(const Vector2& p) { start_pixel_position_ = p; }

  // The platform's screen position before the filters (for interface hit tests).
  const Vector2& RawPosition() const { return raw_position_; }
  void SetRawPosition(const Vector2& p) { raw_position_ = p; }

  // The receiver that holds the touch now (null when it is gone).
  TouchInterface* Owner() const;
  void SetOwner(TouchInterface* owner);

  // Seconds since it began, on the scaled clock.
  float Age() const { return age_; }
  void SetAge(float age) { age_ = age; }

  bool Cancelled() const { return cancelled_; }
  void SetCancelled(bool cancelled) { cancelled_ = cancelled; }
  bool MultiTouch() const { return multi_touch_; }
  void SetMultiTouch(bool multi) { multi_touch_ = multi; }
  bool Ended() const { return ended_; }
  void SetEnded(bool ended) { ended_ = ended; }

  // Camera.main when the touch began.
  engine::Camera* Camera() const;
  void SetCamera(engine::Camera* camera);

  // Normalised screen units per second.
  const Vector2& Velocity() const { return velocity_; }
  void SetVelocity(const Vector2& v) { velocity_ = v; }
  int SampleFrame() const { return sample_frame_; }
  void SetSampleFrame(int frame) { sample_frame_ = frame; }

  // Seconds covered by the velocity since the last sample (0 in the sample frame).
  float FrameDelta() const;
  Vector2 PredictedPosition() const;
  Vector2 PredictedPixelPosition() const;

 private:
  int finger_id_ = 0;
  Vector2 position_;
  Vector2 previous_position_;
  Vector2 start_position_;
  Vector2 pixel_position_;
  Vector2 previous_pixel_position_;
  Vector2 start_pixel_position_;
  Vector2 raw_position_;
  Ref<TouchInterface> owner_;
  float age_ = 0.0f;
  bool cancelled_ = false;
  bool multi_touch_ = false;
  bool ended_ = false;
  Ref<engine::Camera> camera_;
  Vector2 velocity_;
  int sample_frame_ = 0;
};

}  // namespace cindral
