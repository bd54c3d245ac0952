#pragma once

#include "engine/math/Vector3.h"
#include "engine/render/WillRenderObjectReceiver.h"
#include "engine/scene/Behaviour.h"

namespace engine {
class Camera;
}

namespace cindral {

// Turns its object to face the main camera every frame, and each camera that is about to draw
// it just before it does, keeping the up direction the object had when it woke. With
// ignoreHeight it turns only about that up axis; with faceAway its forward points away from
// the camera.
class CameraFacingBillboard : public engine::Behaviour, public engine::WillRenderObjectReceiver {
 public:
  void Awake() override;
  void Update() override;
  void OnWillRenderObject() override;

  const engine::Vector3& UpVector() const { return up_vector_; }
  void SetIgnoreHeight(bool ignore) { ignore_height_ = ignore; }
  void SetFaceAway(bool away) { face_away_ = away; }

  static void RegisterType(engine::TypeBuilder<CameraFacingBillboard>& t);

 private:
  void TurnTowards(const engine::Camera* camera);

  engine::Vector3 up_vector_{0, 1, 0};
  bool ignore_height_ = false;
  bool face_away_ = false;
};

}  // namespace cindral
