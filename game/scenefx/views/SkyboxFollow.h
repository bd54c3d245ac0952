#pragma once

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"

namespace cindral {

// A sky quad that stays at a fixed direction and distance from the main camera, scaled to keep
// its apparent size.
class SkyboxFollow : public engine::Behaviour {
 public:
  // The main camera's position; false without a main camera.
  static bool GetCameraPosition(engine::Vector3& out);

  void Update() override;

  void SetRotation(const engine::Vector3& euler) { rotation_ = euler; }
  void SetSizeScale(float scale) { size_scale_ = scale; }
  void SetDistance(float distance) { distance_ = distance; }
  void SetFaceBack(bool face_back) { face_back_ = face_back; }
  void SetSize(const engine::Vector2& size) { size_ = size; }

  static void RegisterType(engine::TypeBuilder<SkyboxFollow>& t);

 private:
  engine::Vector3 rotation_;
  float size_scale_ = 0.0f;
  float distance_ = 0.0f;
  bool face_back_ = false;
  engine::Vector2 size_{256.0f, 256.0f};
};

}  // namespace cindral
