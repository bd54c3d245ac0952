#pragma once

#include "engine/base/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Behaviour.h"

namespace cindral {

// Keeps its object turned toward the main camera: FacingAxis points at the camera, UpAxis
// stands in for the up direction and, with KeepUpright, is turned onto the world up.
class CameraFacer : public engine::Behaviour {
 public:
  void Start() override;
  // Headless there is no per-camera draw callback: every object aligns after the updates.
  void LateUpdate() override { Align(); }

  void Align();

  void SetAxes(const engine::Vector3& facing, const engine::Vector3& up) {
    facing_axis_ = facing;
    up_axis_ = up;
  }
  void SetKeepUpright(bool keep) { keep_upright_ = keep; }

  static void RegisterType(engine::TypeBuilder<CameraFacer>& t);

 private:
  engine::Vector3 facing_axis_ = engine::Vector3::Forward();
  engine::Vector3 up_axis_ = engine::Vector3::Up();
  bool keep_upright_ = false;
  engine::Ref<engine::Renderer> renderer_;
};

}  // namespace cindral
