#pragma once

#include <string>

#include "engine/base/Ref.h"
#include "engine/base/TypeRegistry.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector2.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Behaviour.h"

namespace cindral {

// Turns a material's texture coordinates about a pivot through a matrix the shader reads; a
// material set here is driven instead of the renderer's own.
class MaterialMatrixRotator : public engine::Behaviour {
 public:
  static constexpr const char* kDefaultProperty = "_UvRotation";

  void Start() override;
  void Update() override;

  void SetSpeed(float degrees_per_second) { speed_ = degrees_per_second; }
  void SetMaterial(engine::Material* material) { material_ = material; }
  float Angle() const { return angle_; }
  // The rotation about the pivot by the angle, in texture space.
  static engine::Matrix4x4 RotationAbout(const engine::Vector2& pivot, float degrees);

  static void RegisterType(engine::TypeBuilder<MaterialMatrixRotator>& t);

 private:
  float speed_ = 30.0f;
  engine::Vector2 pivot_{0.5f, 0.5f};
  std::string property_name_ = kDefaultProperty;
  int material_index_ = 0;
  engine::Ref<engine::Material> material_;
  float angle_ = 0.0f;
  int property_id_ = -1;
  engine::Ref<engine::Renderer> renderer_;
};

}  // namespace cindral
