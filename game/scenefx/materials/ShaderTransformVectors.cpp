/*
 * Sends a transform's world forward and position to two vector properties of a material. Start
 * resolves the property ids, the renderer and the transform, then applies once; Update repeats
 * Apply each frame. The material is looked up anew on each pass, while the transform stays the one
 * chosen in Start.
 */
#include "game/scenefx/materials/ShaderTransformVectors.h"

#include "engine/base/Log.h"
#include "engine/math/Vector4.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "game/scenefx/materials/MaterialInstanceSlot.h"

namespace cindral {

void ShaderTransformVectors::Start() {
  direction_property_id_ = engine::Shader::PropertyToID(kDirectionProperty);
  position_property_id_ = engine::Shader::PropertyToID(kPositionProperty);
  target_renderer_ = GetComponent<engine::Renderer>();
  // The choice is made once, so a source has to be set before Start to take effect.
  used_transform_ = source_ ? source_ : engine::Ref<engine::Transform>(GetTransform());
  started_ = true;
  Apply();
}

void ShaderTransformVectors::Apply() {
  // Until Start has run, the property ids are still -1 and no transform has been chosen.
  if (!started_) return;
  engine::Material* material = nullptr;
  // A material slot wins over the renderer. If it is set but yields no material, the renderer is
  // not tried and the error below is logged.
  if (MaterialInstanceSlot* slot = material_instance_.Get()) {
    material = slot->Material();
  } else if (engine::Renderer* renderer = target_renderer_.Get()) {
    material = renderer->Material();
  }
  engine::Transform* from = used_transform_.Get();
  if (material == nullptr || from == nullptr) {
    if (!missing_logged_)
      engine::Log::Error("Shader transform vectors have no material or no transform to use", this);
    missing_logged_ = true;
    return;
  }
  engine::Vector3 forward = from->Forward();
  engine::Vector3 position = from->Position();
  // With w 0 a matrix's translation leaves the direction unchanged; with w 1 it moves the position
  // as a point.
  material->SetVector(direction_property_id_, engine::Vector4(forward.x, forward.y, forward.z, 0));
  material->SetVector(position_property_id_,
                      engine::Vector4(position.x, position.y, position.z, 1));
}

void ShaderTransformVectors::SetMaterialInstance(MaterialInstanceSlot* slot) {
  material_instance_ = slot;
}

void ShaderTransformVectors::RegisterType(engine::TypeBuilder<ShaderTransformVectors>& t) {
  t.Base<engine::Behaviour>()
      .Field("Source", &ShaderTransformVectors::source_)
      .Field("MaterialInstance", &ShaderTransformVectors::material_instance_);
}

}  // namespace cindral
