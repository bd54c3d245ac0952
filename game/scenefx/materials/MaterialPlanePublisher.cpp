/*
 * Start gathers the targets' materials whose shader name equals shader_name_, and Update writes
 * the object's plane into them through two shader properties. The list is built in Start, so
 * targets added later are not picked up unless it runs again. Null targets, renderers and
 * materials are skipped, and materials are checked again in Update because the references are kept
 * across frames.
 */
#include "game/scenefx/materials/MaterialPlanePublisher.h"

#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "engine/scene/Transform.h"

namespace cindral {

void MaterialPlanePublisher::Start() {
  materials_.clear();
  for (const engine::Ref<engine::GameObject>& target : targets_) {
    if (target.Get() == nullptr) continue;
    engine::Renderer* renderer = target->GetComponent<engine::Renderer>();
    if (renderer == nullptr) continue;
    for (engine::Material* material : renderer->Materials()) {
      if (material == nullptr) continue;
      const engine::Shader* shader = material->GetShader();
      if (shader != nullptr && shader->Name() == shader_name_) materials_.emplace_back(material);
    }
  }
}

void MaterialPlanePublisher::Update() {
  static const int normal_id = engine::Shader::PropertyToID(kNormalProperty);
  static const int distance_id = engine::Shader::PropertyToID(kDistanceProperty);
  engine::Vector3 n = GetTransform()->Forward();
  // Points p with Dot(p, n) equal to this lie on the plane: position (0, 3, 0) facing (0, 1, 0)
  // gives 3.
  float distance = engine::Vector3::Dot(GetTransform()->Position(), n);
  for (const engine::Ref<engine::Material>& material : materials_) {
    if (material.Get() == nullptr) continue;
    material->SetVector(normal_id, engine::Vector4(n.x, n.y, n.z, 0.0f));
    material->SetFloat(distance_id, distance);
  }
}

void MaterialPlanePublisher::RegisterType(engine::TypeBuilder<MaterialPlanePublisher>& t) {
  t.Base<engine::Behaviour>()
      .Field("targets", &MaterialPlanePublisher::targets_)
      .Field("shaderName", &MaterialPlanePublisher::shader_name_);
}

}  // namespace cindral
