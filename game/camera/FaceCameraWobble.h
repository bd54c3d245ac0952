#pragma once

#include <vector>

#include "engine/base/Event.h"
#include "engine/base/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/render/Camera.h"
#include "engine/scene/Behaviour.h"
#include "game/camera/PerlinChannel.h"
#include "game/camera/PerlinScalarChannel.h"

namespace cindral {

class Face;
class TouchInterface;

// While the camera rests at its face, sways the main camera's position, rotation and the view's
// field of view with Perlin noise; it holds still (easing back to its rest pose) while the
// player touches the screen and restarts from the new pose when the touch ends.
class FaceCameraWobble : public engine::Behaviour {
 public:
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  void OnArrived(engine::Object* sender, const engine::EventArgs& args);
  void OnUnfocused(engine::Object* sender, const engine::EventArgs& args);
  void OnTouchStart(engine::Object* sender, const engine::EventArgs& args);
  void OnTouchEnd(engine::Object* sender, const engine::EventArgs& args);

  // Each sets one channel's amplitude when 0 <= index < count; other indices do nothing.
  void SetPositionAmplitude(int index, float x, float y, float z);
  void SetRotationAmplitude(int index, float x, float y, float z);
  void SetFovAmplitude(int index, float value);

  void SetFace(Face* face);
  void SetEnabledParts(bool position, bool rotation, bool fov) {
    position_on_ = position;
    rotation_on_ = rotation;
    fov_on_ = fov;
  }
  std::vector<PerlinChannel>& PositionChannels() { return position_channels_; }
  std::vector<PerlinChannel>& RotationChannels() { return rotation_channels_; }
  std::vector<PerlinScalarChannel>& FovChannels() { return fov_channels_; }
  bool IsActive() const { return active_; }
  bool IsTouching() const { return touching_; }
  const engine::Vector3& RestPosition() const { return rest_position_; }

  static void RegisterType(engine::TypeBuilder<FaceCameraWobble>& t);

 private:
  void ResetChannels();
  void UnsubscribeTouches();

  engine::Ref<Face> face_;
  bool position_on_ = true;
  bool rotation_on_ = true;
  bool fov_on_ = false;
  float return_speed_ = 2.0f;
  std::vector<PerlinChannel> position_channels_;
  std::vector<PerlinChannel> rotation_channels_;
  std::vector<PerlinScalarChannel> fov_channels_;
  engine::Vector3 rest_position_;
  engine::Vector3 rest_euler_;
  float base_fov_ = 60.0f;
  engine::Ref<engine::Camera> camera_;
  engine::Ref<engine::Camera> view_camera_;
  engine::Ref<TouchInterface> touch_receiver_;
  bool active_ = false;
  bool touching_ = false;
};

}  // namespace cindral
