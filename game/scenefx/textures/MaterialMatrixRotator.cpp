/*
 * Advances an angle on each update, builds a rotation matrix from it and writes that to a shader
 * property. Start must run first, since it looks up the property id and the renderer. A material
 * set directly takes priority over the renderer's indexed one.
 */
#include "game/scenefx/textures/MaterialMatrixRotator.h"

#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/render/Shader.h"
#include "engine/scene/Time.h"

namespace cindral {

void MaterialMatrixRotator::Start() {
  property_id_ = engine::Shader::PropertyToID(property_name_);
  renderer_ = GetComponent<engine::Renderer>();
}

// The product reads right to left: move the pivot to the origin, turn, move back. The pivot
// therefore stays put: (0.5, 0.5) goes to (0, 0), is unchanged by the turn and returns to (0.5,
// 0.5).
engine::Matrix4x4 MaterialMatrixRotator::RotationAbout(const engine::Vector2& pivot,
                                                       float degrees) {
  const engine::Quaternion none = engine::Quaternion::Identity();
  const engine::Vector3 one(1.0f, 1.0f, 1.0f);
  return engine::Matrix4x4::TRS({pivot.x, pivot.y, 0.0f}, none, one) *
         engine::Matrix4x4::TRS({}, engine::Quaternion::Euler(0.0f, 0.0f, degrees), one) *
         engine::Matrix4x4::TRS({-pivot.x, -pivot.y, 0.0f}, none, one);
}

void MaterialMatrixRotator::Update() {
  // Scaling by the frame time makes the speed degrees per second: at 30, a frame of 0.5 seconds
  // adds 15 degrees.
  angle_ += engine::Time::DeltaTime() * speed_;
  engine::Matrix4x4 m = RotationAbout(pivot_, angle_);
  if (engine::Material* material = material_.Get()) {
    material->SetMatrix(property_id_, m);
    return;
  }
  engine::Renderer* renderer = renderer_.Get();
  // The index comes from a serialized field, so both ends are checked before it is cast to size_t
  // below.
  if (renderer == nullptr || material_index_ < 0 || material_index_ >= renderer->MaterialCount())
    return;
  if (engine::Material* own = renderer->Materials()[static_cast<size_t>(material_index_)])
    own->SetMatrix(property_id_, m);
}

void MaterialMatrixRotator::RegisterType(engine::TypeBuilder<MaterialMatrixRotator>& t) {
  t.Base<engine::Behaviour>()
      .Field("speed", &MaterialMatrixRotator::speed_)
      .Field("pivot", &MaterialMatrixRotator::pivot_)
      .Field("propertyName", &MaterialMatrixRotator::property_name_)
      .Field("materialIndex", &MaterialMatrixRotator::material_index_)
      .Field("material", &MaterialMatrixRotator::material_);
}

}  // namespace cindral
