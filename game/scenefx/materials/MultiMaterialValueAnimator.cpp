/*
 * Copies one animated value into a chosen material slot of several renderers. Start resolves the
 * property name and takes the starting value from the first target; Update then writes to the
 * targets only on frames where the value has changed. property_id_ links the two: while it is
 * negative, Update does nothing.
 */
#include "game/scenefx/materials/MultiMaterialValueAnimator.h"

#include "engine/base/Log.h"
#include "engine/render/Shader.h"

namespace cindral {

void MaterialValueTarget::RegisterStruct(engine::StructBuilder<MaterialValueTarget>& b) {
  b.Field("Renderer", &MaterialValueTarget::renderer)
      .Field("MaterialIndex", &MaterialValueTarget::material_index);
}

namespace {

bool InRange(const MaterialValueTarget& target) {
  const engine::Renderer* renderer = target.renderer.Get();
  return renderer != nullptr && target.material_index >= 0 &&
         target.material_index < renderer->MaterialCount();
}

}  // namespace

void MultiMaterialValueAnimator::Start() {
  if (property_name_.empty()) return;
  // Set before the target check, so a missing first target costs only the starting value; Update
  // still writes to the others.
  property_id_ = engine::Shader::PropertyToID(property_name_);
  if (targets_.empty() || !InRange(targets_[0])) {
    engine::Log::Warning("MultiMaterialValueAnimator: the first target has no material", this);
    return;
  }
  const MaterialValueTarget& first = targets_[0];
  if (const engine::Material* shared =
          first.renderer->SharedMaterials()[static_cast<size_t>(first.material_index)])
    value_.ReadFrom(*shared, property_id_);
}

void MultiMaterialValueAnimator::Update() {
  if (property_id_ < 0 || !value_.Changed()) return;
  for (MaterialValueTarget& target : targets_) {
    if (!InRange(target)) continue;
    if (engine::Material* material =
            target.renderer->Materials()[static_cast<size_t>(target.material_index)])
      value_.WriteTo(*material, property_id_);
  }
  // Recorded once for the whole list, so a target skipped above waits for the next change.
  value_.RecordWritten();
}

void MultiMaterialValueAnimator::RegisterType(engine::TypeBuilder<MultiMaterialValueAnimator>& t) {
  t.Base<MaterialValueBehaviour>().Field("Targets", &MultiMaterialValueAnimator::targets_);
}

}  // namespace cindral
