/*
 * Writes a material value whenever it differs from the one last written. Start writes the initial
 * value and notes it as last written; Update then compares against that note, writes and renews
 * it. Both fetch the material through Target.
 */
#include "game/scenefx/materials/SharedMaterialValueAnimator.h"

#include <vector>

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"

namespace cindral {

// Null for a missing renderer, an index outside 0 to MaterialCount() - 1, or an empty slot. Update
// may ask again each frame, so reported_ limits the error to one per component.
engine::Material* SharedMaterialValueAnimator::Target() {
  engine::Renderer* renderer = GetComponent<engine::Renderer>();
  engine::Material* material = nullptr;
  if (renderer != nullptr && material_index_ >= 0 && material_index_ < renderer->MaterialCount())
    material = renderer->SharedMaterials()[static_cast<size_t>(material_index_)];
  if (material == nullptr && !reported_) {
    reported_ = true;
    engine::Log::Error(
        engine::Str("SharedMaterialValueAnimator: no shared material at slot ", material_index_),
        this);
  }
  return material;
}

void SharedMaterialValueAnimator::Start() {
  if (property_name_.empty() || !value_.KnownKind()) return;
  // The value fields stay as they are: a differing value is written on the first update.
  MaterialValue initial = value_;
  initial.float_value = initial_float_;
  initial.colour_value = initial_colour_;
  if (engine::Material* material = Target())
    initial.WriteTo(*material, engine::Shader::PropertyToID(property_name_));
  // Marks the initial value as written: with an initial 0.1 and a value of 0 the first update
  // writes 0, with equal values it writes nothing.
  value_.last_float = initial_float_;
  value_.last_colour = initial_colour_;
}

void SharedMaterialValueAnimator::Update() {
  if (property_name_.empty() || !value_.Changed()) return;
  engine::Material* material = Target();
  // Leaving before RecordWritten keeps the change pending until a material turns up.
  if (material == nullptr) return;
  value_.WriteTo(*material, engine::Shader::PropertyToID(property_name_));
  value_.RecordWritten();
}

void SharedMaterialValueAnimator::RegisterType(
    engine::TypeBuilder<SharedMaterialValueAnimator>& t) {
  t.Base<MaterialValueBehaviour>()
      .Field("MaterialIndex", &SharedMaterialValueAnimator::material_index_)
      .Field("InitialFloat", &SharedMaterialValueAnimator::initial_float_)
      .Field("InitialColour", &SharedMaterialValueAnimator::initial_colour_);
}

}  // namespace cindral
