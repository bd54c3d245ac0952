#pragma once

#include "engine/base/Ref.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Transform.h"

namespace cindral {

// Hands a stretched object's shape to its shader every frame: the source's local z scale and
// the inverse of its local x scale, on the renderer's own material.
class ScaleToShaderFloats : public engine::Behaviour {
 public:
  static constexpr const char* kLengthProperty = "_Length";
  static constexpr const char* kInverseWidthProperty = "_InvWidth";

  void Awake() override;
  void Update() override;

  void SetSource(engine::Transform* source) { source_ = source; }

  static void RegisterType(engine::TypeBuilder<ScaleToShaderFloats>& t);

 private:
  engine::Ref<engine::Transform> source_;
  engine::Ref<engine::Renderer> renderer_;
  int length_id_ = -1;
  int inverse_width_id_ = -1;
  bool missing_logged_ = false;
};

}  // namespace cindral
