/*
 * Holds a camera and a layer mask that have to be set before Start reads them; later calls to the
 * setters do not reach the camera.
 */
#pragma once

#include "engine/base/Ref.h"
#include "engine/base/TypeRegistry.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/Camera.h"
#include "engine/scene/Behaviour.h"

namespace cindral {

// Gives a camera its culling mask at start.
class CullingMaskSetter : public engine::Behaviour {
 public:
  void Start() override;

  // The camera may sit on another object.
  void SetTargetCamera(engine::Camera* camera) { target_camera_ = camera; }
  void SetMask(int mask) { mask_ = mask; }

  static void RegisterType(engine::TypeBuilder<CullingMaskSetter>& t);

 private:
  engine::Ref<engine::Camera> target_camera_;
  engine::LayerMask mask_;
};

}  // namespace cindral
